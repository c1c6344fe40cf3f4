#pragma once
// A hit on one cell (a blast wave, the developer's tap): the piece in it is removed with the hit's options,
// and the floor under it too, unless that is a spread tile, which no hit removes.
#include "board/BoardSignals.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class HitSlotCommand {
public:
    INJECT(HitSlotCommand(std::shared_ptr<RemoveElementSignal> removeElement,
                          std::shared_ptr<RemoveFloorSignal> removeFloor))
        : _removeElement(std::move(removeElement)), _removeFloor(std::move(removeFloor)) {}

    void Execute(const std::shared_ptr<Slot>& slot, const RemoveElementOptions& options);

    static bool ShouldRemoveFloor(const Slot& slot);

private:
    std::shared_ptr<RemoveElementSignal> _removeElement;
    std::shared_ptr<RemoveFloorSignal> _removeFloor;
};

}  // namespace Tidewell::Game
