/*
 * Sends a police along its row or column. InternalExecute works out where the drive ends, starts
 * the view and hits the police's own neighbours and floor. For each wave the view reports,
 * OnWaveExplode collects the line anew, locks its cells against falling and hits them. When the
 * view is done, OnPoliceElementRemoved scores, releases the locks and ends the removal through the
 * base class. The list of locked cells is shared between the two callbacks.
 */
#include "board/Removal/RemovePoliceElementCommand.h"

#include "board/BoardGeometry.h"

#include "board/Elements/Pieces/Police.h"
#include "board/Queries/BoardWalk.h"

#include <cmath>

namespace Tidewell::Game {

namespace {

// Folds a cell the walk does not find into an empty pointer, so callers have one test to make.
std::shared_ptr<Slot> CellAt(const SlotMatrix& field, Render::Vector2Int cell) {
    const auto* slot = BoardWalk::CellAt(field, cell);
    return slot ? *slot : nullptr;
}

// A police without direction drives right.
Render::Vector2 Step(ElementDirection direction) {
    const auto step = BoardWalk::Step(direction == ElementDirection::None ? ElementDirection::Right : direction);
    return {static_cast<float>(step.x), static_cast<float>(step.y)};
}

}  // namespace

bool RemovePoliceElementGuard::Approve(const std::shared_ptr<IElement>& element,
                                       const RemoveElementOptions& /*options*/) const {
    const auto* police = dynamic_cast<const Police*>(element.get());
    return police != nullptr && !police->Hint;
}

Render::Vector2 RemovePoliceElementCommand::ToWorldCoords(Render::Vector2Int cell) {
    return BoardGeometry::ToWorldCoords(cell);
}

Render::Vector2Int RemovePoliceElementCommand::ToGridCoords(Render::Vector2 position) {
    return BoardGeometry::ToGridCoords(position);
}

// Gives a vector of length 1: from (1, 1) to (4, 5) the way is (3, 4), its length 5 and the result
// (0.6, 0.8). When both points are the same, or the length is not a finite number, the police's
// own direction is used instead of dividing.
Render::Vector2 RemovePoliceElementCommand::DriveDirection(ElementDirection direction, Render::Vector2 from,
                                                           Render::Vector2 to) {
    const auto way = to - from;
    const auto length = way.Length();
    if (!(length > 0) || !std::isfinite(length)) return Step(direction);
    return way * (1 / length);
}

Render::Vector2 RemovePoliceElementCommand::GetEndPosition(const Police& police) const {
    const auto own = police.GetSlot();
    const auto direction = police.GetDirection();
    if (!own || direction == ElementDirection::None) return ToWorldCoords({0, 0});
    const auto& field = *GameRecord().Field;
    const auto size = field.Size();
    const bool row = direction == ElementDirection::Left || direction == ElementDirection::Right;
    const bool increasing = direction == ElementDirection::Up || direction == ElementDirection::Right;
    // Starting from the police's own cell means that one with nothing ahead of it ends where it
    // stands.
    auto end = own->Position;
    const int count = row ? size.x : size.y;
    for (int i = 0; i < count; ++i) {
        const Render::Vector2Int cell =
            row ? Render::Vector2Int{i, own->Position.y} : Render::Vector2Int{own->Position.x, i};
        const auto slot = CellAt(field, cell);
        // Missing and ghost cells are skipped but do not stop the scan, so the drive crosses gaps.
        // In a row of six with a ghost at x = 5, a police at x = 2 driving right ends at x = 4.
        if (!slot || slot->Ghost) continue;
        const int at = row ? cell.x : cell.y;
        const int best = row ? end.x : end.y;
        if (increasing ? at > best : at < best) end = cell;
    }
    return ToWorldCoords(end);
}

// Takes the whole line, behind the police as well as ahead, leaving out missing and empty cells.
std::vector<std::shared_ptr<Slot>> RemovePoliceElementCommand::GetAffectedSlots(const Police& police) const {
    std::vector<std::shared_ptr<Slot>> slots;
    const auto own = police.GetSlot();
    if (!own) return slots;
    const auto& field = *GameRecord().Field;
    const auto size = field.Size();
    const auto direction = police.GetDirection();
    const bool row = direction == ElementDirection::Left || direction == ElementDirection::Right;
    const int count = row ? size.x : size.y;
    for (int i = 0; i < count; ++i) {
        const auto slot =
            CellAt(field, row ? Render::Vector2Int{i, own->Position.y} : Render::Vector2Int{own->Position.x, i});
        if (slot && !slot->IsEmpty()) slots.push_back(slot);
    }
    return slots;
}

void RemovePoliceElementCommand::InternalExecute(const std::shared_ptr<IElement>& element,
                                                 const RemoveElementOptions& options) {
    const auto police = std::dynamic_pointer_cast<Police>(element);
    if (!police) return;
    const auto endPosition = GetEndPosition(*police);
    // The end is known as a world position for the view, so it is turned back into a cell to find
    // where the points go.
    auto endSlot = CellAt(*GameRecord().Field, ToGridCoords(endPosition));
    // A board without cell (0, 0) shows the points of a police without direction on its own cell.
    if (!endSlot) endSlot = police->GetSlot();
    police->Remove();
    ++GameRecord().MoveRemovals;

    // The cells each wave locks, released at the end: a wave finds the line as it is then, which may differ
    // from the line at the start.
    const auto locked = std::make_shared<std::vector<std::shared_ptr<Slot>>>();
    // The callback holds the list by shared pointer because waves arrive after this method may
    // have returned.
    const auto wave = _life.Guard([this, police, locked] { OnWaveExplode(police, *locked); });
    _policeElementRemoving->Fire(
        police, endPosition, [wave](int /*radius*/) { wave(); }, _life.Guard([this, locked, endSlot, police, options] {
            OnPoliceElementRemoved(*locked, endSlot, police, options);
        }));
    RemoveSideElements(police, options);
}

void RemovePoliceElementCommand::OnWaveExplode(const std::shared_ptr<Police>& police,
                                               std::vector<std::shared_ptr<Slot>>& locked) {
    RemoveElementOptions hit;
    hit.Secondary = true;
    hit.Source = police;
    for (const auto& slot : GetAffectedSlots(*police)) {
        // Locked before the hit, so the cell is already held when the hit changes it. A cell met
        // by two waves is locked and listed twice, and so released twice at the end.
        slot->LockFall();
        locked.push_back(slot);
        _hitSlot->Fire(slot, hit);
    }
}

void RemovePoliceElementCommand::OnPoliceElementRemoved(const std::vector<std::shared_ptr<Slot>>& locked,
                                                        const std::shared_ptr<Slot>& endSlot,
                                                        const std::shared_ptr<Police>& police,
                                                        const RemoveElementOptions& options) {
    if (endSlot) Services().accruePoints->Fire(Services().settings.Points.Booster, endSlot, std::nullopt);
    // Every lock is released before OnElementRemoved, whose countdown may schedule the fall.
    for (const auto& slot : locked) slot->ReleaseFall();
    GameRecord().LastReactions.clear();
    // The empty action means that no next state is shown.
    OnElementRemoved(police, options, {});
}

}  // namespace Tidewell::Game
