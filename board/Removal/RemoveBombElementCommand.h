#pragma once
// The bomb's removal: it blasts its own cell and the next one in its direction. Caught on a trap cell it is
// wrapped in the trap first and the trap step blasts it from inside; when it vanishes it only disappears.
// The blasted cells are held against falling until the view has played the blast.
#include "board/Removal/RemoveElementCommand.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class RemoveBombElementGuard {
public:
    // A bomb that is no hint copy.
    bool Approve(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const;
};

class RemoveBombElementCommand : public RemoveElementCommand {
public:
    INJECT(RemoveBombElementCommand(std::shared_ptr<RemovalServices> services,
                                    std::shared_ptr<ElementTrapSignal> elementTrap,
                                    std::shared_ptr<BombElementRemovingSignal> bombElementRemoving,
                                    std::shared_ptr<BombElementDisappearingSignal> bombElementDisappearing,
                                    std::shared_ptr<HitSlotSignal> hitSlot,
                                    std::shared_ptr<SpreadFloorSignal> spreadFloor))
        : RemoveElementCommand(std::move(services)), _elementTrap(std::move(elementTrap)),
          _bombElementRemoving(std::move(bombElementRemoving)),
          _bombElementDisappearing(std::move(bombElementDisappearing)), _hitSlot(std::move(hitSlot)),
          _spreadFloor(std::move(spreadFloor)) {}

    // The bomb's own cell, then its neighbour in its direction (above for Up and None) unless there is none
    // or it is water.
    static std::vector<std::shared_ptr<Slot>> GetAffectedSlots(const Bomb& bomb);

protected:
    void InternalExecute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) override;

private:
    void OnWaveExplode(const std::shared_ptr<Bomb>& bomb);
    void OnBombElementRemoved(const std::shared_ptr<Bomb>& bomb, const std::vector<std::shared_ptr<Slot>>& locked,
                              const RemoveElementOptions& options);

    std::shared_ptr<ElementTrapSignal> _elementTrap;
    std::shared_ptr<BombElementRemovingSignal> _bombElementRemoving;
    std::shared_ptr<BombElementDisappearingSignal> _bombElementDisappearing;
    std::shared_ptr<HitSlotSignal> _hitSlot;
    std::shared_ptr<SpreadFloorSignal> _spreadFloor;
};

}  // namespace Tidewell::Game
