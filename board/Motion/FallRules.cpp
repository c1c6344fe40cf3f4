/*
 * Answers the questions a fall pass asks of the board and keeps no state between calls. The
 * direction cycle picks where to move next, the sweep hands over the cells in an order that lets a
 * line of pieces move together, and the exit search tells whether one piece can go on. Braking and
 * accelerating share one walk back along the line behind a piece; they change the pieces
 * themselves and fire a signal for each piece changed.
 */
#include "board/Motion/FallRules.h"

#include "board/Elements/Base/IDecorator.h"
#include "board/Elements/Dummies/EscortDummy.h"
#include "board/Elements/Pieces/ArtifactExit.h"
#include "board/Elements/Pieces/Barge.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Escort.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Queries/BoardWalk.h"

namespace Tidewell::Game {

namespace {

// Tests the object itself: a type derived from T counts too, but a piece held inside a decorator
// is not seen.
template <class T>
bool Is(const IElement& element) {
    return dynamic_cast<const T*>(&element) != nullptr;
}

using BoardWalk::Step;

// Removal is checked before motion, so a removed decorator blocks the cell even while it is
// moving. A moving piece counts as free because it is leaving; this is why a sweep must start
// nearest the goal.
bool TargetFree(const Slot& target) {
    const auto& element = target.Element;
    if (!element) return true;
    if (element->Removed()) return dynamic_cast<const IDecorator*>(element.get()) == nullptr;
    return element->MovingNow();
}

// Every piece on the line from the element's cell against its direction to the board's edge.
void WalkLine(const std::shared_ptr<IElement>& element,
              const std::function<void(const std::shared_ptr<IElement>&)>& visit) {
    const auto slot = element->GetSlot();
    if (!slot) return;
    const auto field = slot->Field.lock();
    if (!field) return;
    const auto back = Step(FallRules::Opposite(element->GetDirection()));
    const auto size = field->Size();
    // The walk starts on the element's own cell, so the element is visited as well.
    for (auto at = slot->Position; at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y; at = at + back) {
        const auto& cell = field->Item(at);
        if (cell && cell->Element) visit(cell->Element);
        // A zero step would stay on the same cell forever; the walk then ends after the element's
        // own cell.
        if (back == Render::Vector2Int{}) break;
    }
}

}  // namespace

ElementDirection FallRules::Next(ElementDirection direction) {
    switch (direction) {
        case ElementDirection::Down:
            return ElementDirection::Left;
        case ElementDirection::Left:
            return ElementDirection::Up;
        case ElementDirection::Up:
            return ElementDirection::Right;
        case ElementDirection::Right:
        case ElementDirection::None:
            break;
    }
    return ElementDirection::Down;
}

ElementDirection FallRules::Opposite(ElementDirection direction) {
    switch (direction) {
        case ElementDirection::Down:
            return ElementDirection::Up;
        case ElementDirection::Left:
            return ElementDirection::Right;
        case ElementDirection::Up:
            return ElementDirection::Down;
        case ElementDirection::Right:
            return ElementDirection::Left;
        case ElementDirection::None:
            break;
    }
    return ElementDirection::None;
}

// With pieces at y = 1 and y = 2 falling down, y = 1 comes first. Once the visitor has set it
// moving, the piece at y = 2 finds its target free in the same sweep; the reverse order would
// leave it behind.
void FallRules::Sweep(const SlotMatrix& field, ElementDirection direction, const std::function<void(Slot&)>& visit) {
    const auto size = field.Size();
    auto at = [&](int x, int y) {
        if (const auto& slot = field.Item(x, y)) visit(*slot);
    };
    switch (direction) {
        case ElementDirection::Down:
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x) at(x, y);
            break;
        case ElementDirection::Left:
            for (int x = 0; x < size.x; ++x)
                for (int y = 0; y < size.y; ++y) at(x, y);
            break;
        case ElementDirection::Up:
            for (int y = size.y - 1; y >= 0; --y)
                for (int x = 0; x < size.x; ++x) at(x, y);
            break;
        case ElementDirection::Right:
        case ElementDirection::None:
            for (int x = size.x - 1; x >= 0; --x)
                for (int y = 0; y < size.y; ++y) at(x, y);
            break;
    }
}

bool FallRules::ScanColumns(const SlotMatrix& field, const std::function<bool(Slot&)>& visit) {
    const auto size = field.Size();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const auto& slot = field.Item(x, y);
            if (slot && visit(*slot)) return true;
        }
    }
    return false;
}

bool FallRules::IsEscortPiece(const IElement& element) { return Is<Escort>(element) || Is<EscortDummy>(element); }

bool FallRules::MayDisappear(const IElement& element) {
    return Is<Chip>(element) || Is<Joker>(element) || Is<Bomb>(element) || Is<Barge>(element);
}

std::optional<ExitNode> FallRules::FindExitNode(const Slot& slot, ElementDirection direction, const IElement& element,
                                                bool mayDisappear, bool keepOnExit) {
    if (keepOnExit && slot.Exit && Is<ArtifactExit>(element)) return std::nullopt;
    // A blocked node does not end the search: a later node of the same direction may still give a
    // way out.
    for (const auto& node : slot.ExitNodes) {
        if (node.Direction != direction) continue;
        const auto target = node.Slot.lock();
        // A node whose target cell no longer exists counts as blocked.
        if (!target || target->LockedForFall() || target->Closed) continue;
        // From an ordinary cell a ghost target is open only when `mayDisappear` is set; from a
        // ghost cell it is closed whatever the flag says.
        if (target->Ghost && (slot.Ghost || !mayDisappear)) continue;
        if (!TargetFree(*target)) continue;
        // Ends the whole search instead of trying the next node, since the trap belongs to the
        // cell being left and holds for every way out.
        if ((Is<Joker>(element) || Is<Bomb>(element)) && (slot.TrapLock || slot.TrapSleep)) return std::nullopt;
        return node;
    }
    return std::nullopt;
}

// The element must not be null. Pieces already braking are skipped, so a repeated call does not
// signal them again; each piece signalled gets the same `distance`, wherever it stands in the
// line.
void FallRules::BrakeLine(const std::shared_ptr<IElement>& element, int distance, StartBrakingSignal& signal) {
    const auto direction = element->GetDirection();
    WalkLine(element, [&](const std::shared_ptr<IElement>& piece) {
        if (piece->GetDirection() != direction || !piece->MovingNow() || piece->GetBrakingNow()) return;
        piece->Brake();
        signal.Fire(piece, distance);
    });
}

void FallRules::AccelerateLine(const std::shared_ptr<IElement>& element, StopBrakingSignal& signal) {
    const auto direction = element->GetDirection();
    WalkLine(element, [&](const std::shared_ptr<IElement>& piece) {
        // Motion is not asked for here, unlike in braking: a piece that is marked as braking but
        // no longer moving is released too.
        if (piece->GetDirection() != direction || !piece->GetBrakingNow()) return;
        piece->Accelerate();
        signal.Fire(piece);
    });
}

}  // namespace Tidewell::Game
