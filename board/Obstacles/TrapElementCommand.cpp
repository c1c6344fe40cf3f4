/*
 * Puts a decorator, the trap, over an element, with a separate path for jokers, bombs and
 * everything else. An ordinary element is removed first and its clone goes inside the trap; a
 * joker or bomb gets the trap at once and plays its own effect after a delay. The paths are chains
 * of signal callbacks guarded by _life, so each step starts the next. The ordinary path asks for
 * the fall itself, while jokers and bombs count down the shared MoveRemovals, and the last one
 * asks for it.
 */
#include "board/Obstacles/TrapElementCommand.h"

#include "board/Elements/Base/BaseElement.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Spread.h"
#include "board/Removal/RemoveBombElementCommand.h"
#include "board/Removal/RemoveJokerElementCommand.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {

// Elements that do not derive from BaseElement are left as they are.
void SetImmune(IElement& element, const std::shared_ptr<Slot>& slot) {
    if (auto* base = dynamic_cast<BaseElement*>(&element)) base->Immune = slot;
}

bool IsSpread(const Slot& slot) { return dynamic_cast<const Spread*>(slot.Floor.get()) != nullptr; }

std::vector<Render::Vector2Int> Positions(const std::vector<std::shared_ptr<Slot>>& slots) {
    std::vector<Render::Vector2Int> positions;
    positions.reserve(slots.size());
    for (const auto& slot : slots) positions.push_back(slot->Position);
    return positions;
}

}  // namespace

void TrapElementCommand::Execute(const std::shared_ptr<IElement>& element,
                                 const std::shared_ptr<IDecorator>& decorator) {
    if (!element || !decorator) return;
    // Marks the element before any path starts; the cell is not taken over until the trap is set
    // into it.
    element->Remove();
    RemoveElementOptions options;
    options.Silent = true;
    options.Disappear = true;
    if (auto joker = std::dynamic_pointer_cast<Joker>(element)) {
        SpawnJokerTrap(joker, decorator, options);
        return;
    }
    if (auto bomb = std::dynamic_pointer_cast<Bomb>(element)) {
        SpawnBombTrap(bomb, decorator);
        return;
    }
    _signals.elementRemoving->Fire(element, true, options, _life.Guard([this, element, decorator, options] {
        SpawnTrap(element, decorator, options);
    }));
}

// Runs once the element's removal has been shown. The clone lives on inside the trap, while the
// original is only reported as removed and then disposed of.
void TrapElementCommand::SpawnTrap(const std::shared_ptr<IElement>& element,
                                   const std::shared_ptr<IDecorator>& decorator, const RemoveElementOptions& options) {
    const auto slot = element->GetSlot();
    if (!slot) return;
    auto copy = element->Clone();
    // Clone may give null, in which case the trap is set with no element inside.
    if (copy) SetImmune(*copy, slot);
    decorator->SetElement(copy);
    decorator->Catch();
    slot->SetElement(decorator);
    // The trap must be released before the fall is requested, so that the fall meets a free piece
    // and cell.
    _signals.elementSpawn->Fire(decorator, true, _life.Guard([this, decorator] {
        ReleaseTrap(decorator);
        _signals.fallField->Fire();
    }));
    _signals.nodeRemoved->Fire(element, slot, options);
    element->Dispose();
}

// The trap goes in empty; its chip arrives only after the joker's effect, in
// OnDecoratedJokerElementRemoved.
void TrapElementCommand::SpawnJokerTrap(const std::shared_ptr<Joker>& joker,
                                        const std::shared_ptr<IDecorator>& decorator,
                                        const RemoveElementOptions& options) {
    const auto slot = joker->GetSlot();
    if (!slot) return;
    decorator->Catch();
    // The joker keeps pointing at its cell, which now holds the trap.
    slot->SetElement(decorator);
    _signals.elementSpawn->Fire(decorator, true, _life.Guard([this, joker, decorator, slot, options] {
        _routineRunner.SetTimeout(JokerDelay, _life.Guard([this, joker, decorator, slot, options] {
            // The colour is chosen after the delay, from the board as it is then. The same value
            // goes to the joker's effect and to the chip left in the trap, so the two agree.
            const auto color =
                RemoveJokerElementCommand::GetChipColor(slot, joker->GetDirection(), _generator, _matchFinder, _random);
            _signals.jokerElementRemoving->Fire(joker, color, false, _life.Guard([this, joker, slot, color, options] {
                OnDecoratedJokerElementRemoved(joker, slot, color, options);
            }));
            // The trap is released as soon as the effect has been requested, outside that effect's
            // own callback.
            ReleaseTrap(decorator);
        }));
    }));
}

void TrapElementCommand::OnDecoratedJokerElementRemoved(const std::shared_ptr<Joker>& joker,
                                                        const std::shared_ptr<Slot>& slot,
                                                        std::optional<ElementColor> color,
                                                        const RemoveElementOptions& options) {
    // Comes before Dispose because the chip takes over the joker's direction, and before
    // nodeRemoved so that its listeners find the trap already filled.
    EmitElement(slot, color, joker->GetDirection());
    _signals.nodeRemoved->Fire(joker, slot, options);
    joker->Dispose();
    CountRemovalEnded();
}

void TrapElementCommand::EmitElement(const std::shared_ptr<Slot>& slot, std::optional<ElementColor> color,
                                     ElementDirection direction) {
    const auto decorator = slot ? std::dynamic_pointer_cast<IDecorator>(slot->Element) : nullptr;
    // Without a colour, or if the cell no longer holds a decorator, no chip is made and the cell
    // stays as it is.
    if (!decorator || !color) return;
    auto chip = std::make_shared<Chip>(direction, *color, false, false);
    // The cell's element is the decorator, so the chip inside has to be given its cell by hand.
    chip->SetSlot(slot);
    chip->Immune = slot;
    decorator->SetElement(chip);
    _signals.switchTrappedElement->Fire(chip, decorator);
}

void TrapElementCommand::SpawnBombTrap(const std::shared_ptr<Bomb>& bomb,
                                       const std::shared_ptr<IDecorator>& decorator) {
    const auto slot = bomb->GetSlot();
    if (!slot) return;
    decorator->Catch();
    slot->SetElement(decorator);
    _signals.elementSpawn->Fire(decorator, true, _life.Guard([this, bomb, decorator] {
        _routineRunner.SetTimeout(BombDelay,
                                  _life.Guard([this, bomb, decorator] { OnBombDecoratorSpawned(bomb, decorator); }));
    }));
}

// Releases the trap first, then locks the fall over the whole blast. The locks last until
// OnBombElementRemoved, so nothing drops into the blast while the bomb's effect plays.
void TrapElementCommand::OnBombDecoratorSpawned(const std::shared_ptr<Bomb>& bomb,
                                                const std::shared_ptr<IDecorator>& decorator) {
    ReleaseTrap(decorator);
    const auto blast = RemoveBombElementCommand::GetAffectedSlots(*bomb);
    for (const auto& slot : blast) slot->LockFall();
    // The radius reported by the effect is ignored: a call hits the whole blast at once.
    const auto wave = _life.Guard([this, bomb] { OnWaveExplode(bomb); });
    _signals.bombElementRemoving->Fire(
        bomb, Positions(blast), [wave](int /*radius*/) { wave(); },
        _life.Guard([this, bomb, blast] { OnBombElementRemoved(bomb, blast); }));
}

// Hits each blast cell as a secondary removal with the bomb as its source, spreading the floor
// when the blast touches a spread tile.
void TrapElementCommand::OnWaveExplode(const std::shared_ptr<Bomb>& bomb) {
    RemoveElementOptions options;
    options.Secondary = true;
    options.Source = bomb;
    const auto blast = RemoveBombElementCommand::GetAffectedSlots(*bomb);
    // Settled before the loop, so hits that change floors cannot alter whether this blast spreads.
    // With five cells and two of them spread, three spread requests and five hits are fired.
    const bool hasSpread = std::any_of(blast.begin(), blast.end(), [](const auto& slot) { return IsSpread(*slot); });
    Engine::Log::Debug("hasSpread: {}", hasSpread ? "True" : "False");
    for (const auto& slot : blast) {
        if (hasSpread && !IsSpread(*slot)) _signals.spreadFloor->Fire(slot);
        _signals.hitSlot->Fire(slot, options);
    }
}

// Takes the very list that was locked instead of working out the blast again, so each lock gets
// exactly one release even if the board has changed since.
void TrapElementCommand::OnBombElementRemoved(const std::shared_ptr<Bomb>& bomb,
                                              const std::vector<std::shared_ptr<Slot>>& locked) {
    for (const auto& slot : locked) slot->ReleaseFall();
    // Cleared before nodeRemoved is fired, so its listeners already see the list empty.
    _game.LastReactions.clear();
    _signals.nodeRemoved->Fire(bomb, bomb->GetSlot(), RemoveElementOptions{});
    bomb->Dispose();
    CountRemovalEnded();
}

void TrapElementCommand::ReleaseTrap(const std::shared_ptr<IDecorator>& decorator) {
    decorator->Release();
    // The cell is found through the decorator, so a trap that has left its cell is released
    // without touching any cell.
    if (const auto slot = decorator->GetSlot()) slot->ReleaseFall();
}

// Each call must match one removal already counted in MoveRemovals. From 2, the first call leaves
// 1 and does nothing more; the second reaches 0 and asks for the fall, so the field falls once for
// them all.
void TrapElementCommand::CountRemovalEnded() {
    if (--_game.MoveRemovals == 0) _signals.fallField->Fire();
}

}  // namespace Tidewell::Game
