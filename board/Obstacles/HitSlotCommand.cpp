#include "board/Obstacles/HitSlotCommand.h"

#include "board/Elements/Pieces/Spread.h"

namespace Tidewell::Game {

bool HitSlotCommand::ShouldRemoveFloor(const Slot& slot) {
    return slot.Floor && dynamic_cast<const Spread*>(slot.Floor.get()) == nullptr;
}

void HitSlotCommand::Execute(const std::shared_ptr<Slot>& slot, const RemoveElementOptions& options) {
    if (!slot) return;
    if (slot->Element) _removeElement->Fire(slot->Element, options);
    // The piece's removal may have hit the floor already and taken it away.
    if (ShouldRemoveFloor(*slot)) _removeFloor->Fire(slot->Floor, options);
}

}  // namespace Tidewell::Game
