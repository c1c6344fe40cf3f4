/*
 * Removes a bomb in two stages. InternalExecute counts the removal, holds the affected cells and
 * hands the view two callbacks: OnWaveExplode sends the hits, and OnBombElementRemoved releases
 * the cells and finishes the removal. A trapped bomb leaves early through the trap signal, and a
 * disappearing one gets no wave.
 */
#include "board/Removal/RemoveBombElementCommand.h"

#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Spread.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {

bool IsSpread(const std::shared_ptr<Slot>& slot) {
    return slot->Floor && dynamic_cast<const Spread*>(slot->Floor.get()) != nullptr;
}

}  // namespace

// A null element fails the cast and is refused like any other piece.
bool RemoveBombElementGuard::Approve(const std::shared_ptr<IElement>& element,
                                     const RemoveElementOptions& /*options*/) const {
    const auto* bomb = dynamic_cast<const Bomb*>(element.get());
    return bomb != nullptr && !bomb->Hint;
}

// Gives no cells for a bomb without a slot, otherwise one or two with the bomb's own first.
std::vector<std::shared_ptr<Slot>> RemoveBombElementCommand::GetAffectedSlots(const Bomb& bomb) {
    std::vector<std::shared_ptr<Slot>> slots;
    const auto slot = bomb.GetSlot();
    if (!slot) return slots;
    slots.push_back(slot);
    auto direction = bomb.GetDirection();
    if (direction == ElementDirection::None) direction = ElementDirection::Up;
    if (const auto next = slot->GetRelative(direction); next && !next->Water) slots.push_back(next);
    return slots;
}

void RemoveBombElementCommand::InternalExecute(const std::shared_ptr<IElement>& element,
                                               const RemoveElementOptions& options) {
    const auto bomb = std::dynamic_pointer_cast<Bomb>(element);
    if (!bomb) return;
    bomb->Remove();
    ++GameRecord().MoveRemovals;

    // Caught in a trap: the trap step wraps the bomb and blasts it from inside.
    if (const auto slot = bomb->GetSlot(); slot && (slot->TrapLock || slot->TrapSleep)) {
        slot->LockFall();
        std::shared_ptr<IDecorator> trap;
        // The lock is tested first, so a cell with both traps set wraps the bomb in rope, not
        // dirt.
        if (slot->TrapLock) trap = std::make_shared<RopeDecorator>(1, true);
        else trap = std::make_shared<DirtDecorator>(true);
        _elementTrap->Fire(bomb, trap);
        return;
    }

    const auto affected = GetAffectedSlots(*bomb);
    std::vector<Render::Vector2Int> cells;
    for (const auto& slot : affected) {
        slot->LockFall();
        cells.push_back(slot->Position);
    }
    // The callback carries its own copy of the held cells, so the release matches the holds one
    // for one even if the bomb's neighbours would be worked out differently by then.
    const auto removed =
        _life.Guard([this, bomb, affected, options] { OnBombElementRemoved(bomb, affected, options); });
    // Both branches pass on the removed callback, since the cells are already held and it is what
    // releases them.
    if (options.Disappear) {
        _bombElementDisappearing->Fire(bomb, removed);
    } else {
        const auto wave = _life.Guard([this, bomb] { OnWaveExplode(bomb); });
        _bombElementRemoving->Fire(
            bomb, cells, [wave](int /*radius*/) { wave(); }, removed);
    }
    RemoveSideElements(bomb, options);
}

void RemoveBombElementCommand::OnWaveExplode(const std::shared_ptr<Bomb>& bomb) {
    const auto affected = GetAffectedSlots(*bomb);
    // Spread on one of the two cells is carried to the other, before either is hit. If both or
    // neither have it, no spread signal fires.
    if (std::any_of(affected.begin(), affected.end(), IsSpread)) {
        for (const auto& slot : affected)
            if (!IsSpread(slot)) _spreadFloor->Fire(slot);
    }
    RemoveElementOptions hit;
    hit.Secondary = true;
    hit.Source = bomb;
    for (const auto& slot : affected) _hitSlot->Fire(slot, hit);
}

void RemoveBombElementCommand::OnBombElementRemoved(const std::shared_ptr<Bomb>& bomb,
                                                    const std::vector<std::shared_ptr<Slot>>& locked,
                                                    const RemoveElementOptions& options) {
    for (const auto& slot : locked) slot->ReleaseFall();
    // Emptied before the base step, which therefore starts without reactions left from earlier.
    GameRecord().LastReactions.clear();
    OnElementRemoved(bomb, options, {});
}

}  // namespace Tidewell::Game
