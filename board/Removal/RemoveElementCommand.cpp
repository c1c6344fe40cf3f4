/*
 * Takes one piece off the board and settles what follows from it. Execute checks the piece and
 * hands it to InternalExecute, which changes the model first: points, goals, marks, side hits and
 * the next state. The view then plays the removal and calls back into OnElementRemoved, which
 * clears the cell, disposes of the piece and counts the removal as ended. MoveRemovals ties the
 * removals of a move together, and its drop to zero sets off the fall. A silent removal skips the
 * view and ends in the same call.
 */
#include "board/Removal/RemoveElementCommand.h"

#include "board/Elements/Base/BaseDecorator.h"
#include "board/Elements/Pieces/Artifact.h"
#include "board/Elements/Pieces/Block.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Buoy.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Escort.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Plague.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Elements/Pieces/Shell.h"
#include "board/Elements/Pieces/Volcano.h"
#include "board/Motion/FallRules.h"
#include "board/Tasks/CollectVolcanoesTask.h"

namespace Tidewell::Game {

namespace {

// Tests the object itself, so a decorator does not match the type of the piece it wraps. An empty
// pointer gives false, which lets callers pass an unset options.Source.
template <class T>
bool Is(const std::shared_ptr<IElement>& element) {
    return dynamic_cast<const T*>(element.get()) != nullptr;
}

// The chip a piece is or wraps, when it carries a mark.
std::shared_ptr<Chip> MarkedChip(const std::shared_ptr<IElement>& element) {
    auto chip = std::dynamic_pointer_cast<Chip>(element);
    if (!chip) {
        // Unwraps one layer only: a chip under two decorators is not found.
        if (const auto decorator = std::dynamic_pointer_cast<BaseDecorator>(element))
            chip = std::dynamic_pointer_cast<Chip>(decorator->GetElement());
    }
    return chip && chip->Mark ? chip : nullptr;
}

}  // namespace

void RemoveElementCommand::Execute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) {
    if (!element) return;
    if (element->Removable() && element->CanBeRemoved(options)) {
        InternalExecute(element, options);
        return;
    }
    // RemoveSideElements sets RecoilSource on the hits it sends, so a neighbour that refuses one
    // does not pass it on to its own floor.
    if (options.RecoilSource || options.Disappear) return;
    if (const auto slot = element->GetSlot(); slot && slot->Floor) Services().removeFloor->Fire(slot->Floor, options);
}

void RemoveElementCommand::InternalExecute(const std::shared_ptr<IElement>& element,
                                           const RemoveElementOptions& options) {
    auto& game = GameRecord();
    // Points and the volcano goal depend on the level the piece had when it was hit, so both are
    // settled before Remove().
    if (ShouldAccruePoints(element, options)) {
        const auto points = CalculatePoints(element);
        const auto slot = CalculatePointsSlot(element, options.Disappear);
        if (points >= 1 && slot) Services().accruePoints->Fire(points, slot, CalculatePointsColor(element));
    }
    if (const auto* volcano = dynamic_cast<const Volcano*>(element.get()); volcano && volcano->Level == 1)
        TryIncreaseVolcanoesInTask();

    element->Remove();

    // Records a bare chip only; for a chip inside a decorator no colour is added, though its mark
    // is still taken below.
    if (const auto chip = std::dynamic_pointer_cast<Chip>(element); chip && !options.Disappear)
        game.RemovedColors.push_back(chip->Color);
    if (MarkedChip(element)) RemoveMark(element);

    RemoveSideElements(element, options);

    const auto nextState = SpawnNextState(element, options);
    const bool instantiateImmediately = element->InstantiateNextStateImmediately();
    // Counted before the view is told: a view that called back at once would otherwise lower the
    // count before it was raised.
    ++game.MoveRemovals;

    // Exactly one of the two SpawnNextStateView calls gets true. With
    // InstantiateNextStateImmediately() true, the call further down shows the next state now and
    // this callback does nothing; with false, that call returns early and this callback shows it
    // after the old piece is disposed of.
    const auto nextStateSpawn = _life.Guard(
        [this, nextState, instantiateImmediately] { SpawnNextStateView(nextState, !instantiateImmediately); });
    if (!options.Silent) {
        Services().elementRemoving->Fire(element, IgnoreDestroyAnimation(element, options), options,
                                         _life.Guard([this, element, options, nextStateSpawn] {
                                             OnElementRemoved(element, options, nextStateSpawn);
                                         }));
    }
    SpawnNextStateView(nextState, instantiateImmediately);
    // No view will call back for a silent removal, so it is ended here, after any immediate spawn.
    if (options.Silent) OnElementRemoved(element, options, nextStateSpawn);
}

void RemoveElementCommand::OnElementRemoved(const std::shared_ptr<IElement>& element,
                                            const RemoveElementOptions& options, const Action& nextStateSpawn) {
    const auto slot = element->GetSlot();
    Services().nodeRemoved->Fire(element, slot, options);
    // If the next state already took the cell, slot->Element is that new piece and has to stay;
    // only the removed piece itself is cleared.
    if (slot && slot->Element == element) slot->SetElement(nullptr);
    element->Dispose();
    if (nextStateSpawn) nextStateSpawn();
    CountRemovalEnded();
}

void RemoveElementCommand::CountRemovalEnded() {
    auto& game = GameRecord();
    // With two removals under way, the first end takes the count from 2 to 1 and returns, the
    // second takes it to 0 and schedules the fall. Each increment therefore needs exactly one
    // matching call here.
    if (--game.MoveRemovals != 0) return;
    _life.AfterPhysicsStep(Services().routineRunner, [this] { Services().fallField->Fire(); });
}

bool RemoveElementCommand::ShouldAccruePoints(const std::shared_ptr<IElement>& element,
                                              const RemoveElementOptions& options) const {
    // A buoy scores unless a bomb or a police is the source; a hit without a source scores.
    if (Is<Buoy>(element)) return !Is<Bomb>(options.Source) && !Is<Police>(options.Source);
    if (const auto* shell = dynamic_cast<const Shell*>(element.get())) return shell->Level == 1;
    return Is<Escort>(element) || Is<Artifact>(element);
}

// Kinds without points give 0, which InternalExecute drops by asking for at least 1.
int RemoveElementCommand::CalculatePoints(const std::shared_ptr<IElement>& element) const {
    const auto& points = Services().settings.Points;
    if (Is<Buoy>(element)) return points.Buoy;
    if (Is<Artifact>(element)) return points.Artifact;
    if (Is<Escort>(element)) return points.Escort;
    if (Is<Shell>(element)) return points.Shell;
    return 0;
}

std::shared_ptr<Slot> RemoveElementCommand::CalculatePointsSlot(const std::shared_ptr<IElement>& element,
                                                                bool souldDisappear) {
    const auto slot = element->GetSlot();
    if (!slot || !souldDisappear) return slot;
    const auto direction = element->GetDirection();
    if (direction == ElementDirection::None) return slot;
    // Off the board behind it there is nothing to show the points on: they show on its own cell.
    const auto behind = slot->GetRelative(FallRules::Opposite(direction));
    return behind ? behind : slot;
}

std::optional<ElementColor> RemoveElementCommand::CalculatePointsColor(const std::shared_ptr<IElement>& element) {
    if (const auto* colored = dynamic_cast<const ColoredElement*>(element.get())) return colored->Color;
    return std::nullopt;
}

// Only the first volcano goal in the list counts: if it is already completed, the search ends
// there and nothing changes.
void RemoveElementCommand::TryIncreaseVolcanoesInTask() {
    for (const auto& task : GameRecord().Tasks) {
        const auto volcanoes = std::dynamic_pointer_cast<CollectVolcanoesTask>(task);
        if (!volcanoes) continue;
        if (volcanoes->Completed()) return;
        volcanoes->IncreaseRemaining();
        Services().taskUpdate->Fire(volcanoes);
        return;
    }
}

// The signal goes out before the flag is cleared, so its listeners still find the mark set. Once
// Mark is false MarkedChip gives null, so a chip that lost its mark with its decorator is not
// counted again later.
void RemoveElementCommand::RemoveMark(const std::shared_ptr<IElement>& element) {
    Services().removeMark->Fire(element);
    ++GameRecord().RemovedMarks;
    if (const auto chip = MarkedChip(element)) chip->Mark = false;
    if (const auto slot = element->GetSlot()) Services().collectResource->Fire("+1", slot);
}

void RemoveElementCommand::RemoveSideElements(const std::shared_ptr<IElement>& element,
                                              const RemoveElementOptions& options) {
    const auto slot = element->GetSlot();
    if (!slot) return;
    // The copy keeps the other options, such as the source and the booster, but neighbours are
    // played by the view and leave their next states even when this removal was silent or a
    // disappearance.
    auto side = options;
    side.Silent = false;
    side.IgnoreNextState = false;
    side.Disappear = false;
    side.RecoilSource = element;
    if (!options.Disappear && slot->Floor && slot->Floor->RemoveOnRemoveOver())
        Services().removeFloor->Fire(slot->Floor, side);
    // The neighbours are taken first: a side removal may change what stands next to this cell.
    const auto neighbours = slot->SideFourNodes;
    for (const auto& weak : neighbours) {
        const auto neighbour = weak.lock();
        if (!neighbour) continue;
        // Read at its turn in the loop, so it is whatever the earlier side hits left in that cell.
        const auto piece = neighbour->Element;
        if (piece && piece->RemoveOnRemoveNear()) Services().removeElement->Fire(piece, side);
    }
}

std::shared_ptr<IElement> RemoveElementCommand::SpawnNextState(const std::shared_ptr<IElement>& element,
                                                               const RemoveElementOptions& options) {
    if (options.IgnoreNextState) return nullptr;
    auto nextState = element->NextState(options);
    if (!nextState) return nullptr;
    // The cell changes hands while the old piece may still be playing its removal. Catch() is
    // paired with the Release() in OnElementSpawned.
    if (const auto slot = element->GetSlot()) slot->SetElement(nextState);
    nextState->Catch();
    return nextState;
}

void RemoveElementCommand::SpawnNextStateView(const std::shared_ptr<IElement>& nextState, bool instantiate) {
    if (!nextState || !instantiate) return;
    Services().elementSpawn->Fire(nextState, false, _life.Guard([nextState] { OnElementSpawned(nextState); }));
}

void RemoveElementCommand::OnElementSpawned(const std::shared_ptr<IElement>& element) { element->Release(); }

bool RemoveElementCommand::IgnoreDestroyAnimation(const std::shared_ptr<IElement>& element,
                                                  const RemoveElementOptions& options) const {
    if (options.Disappear) return true;
    if (GameRecord().IsTargetElement(element, options)) return true;
    return Is<Chip>(element) && options.Booster == BoosterType::Bomb;
}

// Each type test returns at once, so the earlier ones decide for a piece that would also match
// ColoredElement.
bool RemoveOtherElementGuard::Approve(const std::shared_ptr<IElement>& element,
                                      const RemoveElementOptions& /*options*/) const {
    if (!element) return true;
    if (const auto* joker = dynamic_cast<const Joker*>(element.get())) return !joker->Hint;
    if (Is<Bomb>(element)) return false;
    if (const auto* police = dynamic_cast<const Police*>(element.get())) return !police->Hint;
    if (Is<Plague>(element) || Is<Block>(element)) return false;
    if (const auto* colored = dynamic_cast<const ColoredElement*>(element.get())) return !colored->Hint;
    return true;
}

}  // namespace Tidewell::Game
