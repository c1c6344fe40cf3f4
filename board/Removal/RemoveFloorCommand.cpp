/*
 * Removes a floor tile in two steps: Execute scores and puts the next tile down, and the view's
 * callback retires the old one.
 */
#include "board/Removal/RemoveFloorCommand.h"

#include "board/Slot.h"

namespace Tidewell::Game {

void RemoveFloorCommand::Execute(const std::shared_ptr<IFloor>& floor, const RemoveElementOptions& options) {
    if (!floor || !floor->Removable() || !floor->CanBeRemoved(options)) return;
    const auto slot = floor->GetSlot();
    if (slot) _accruePoints->Fire(FLOOR_POINTS, slot, std::nullopt);
    floor->Remove();
    _floorRemoving->Fire(floor, _life.Guard([this, floor, options] { OnElementRemoved(floor, options); }));
    if (auto next = floor->NextState(options); next && slot) {
        slot->SetFloor(next);
        _floorSpawn->Fire(next);
    }
}

void RemoveFloorCommand::OnElementRemoved(const std::shared_ptr<IFloor>& floor, const RemoveElementOptions& options) {
    const auto slot = floor->GetSlot();
    _nodeRemoved->Fire(floor, slot, options);
    // A next tile set by Execute is a different object, so the comparison fails and it stays;
    // without one the cell loses its floor.
    if (slot && slot->Floor == floor) slot->SetFloor(nullptr);
    floor->Dispose();
}

}  // namespace Tidewell::Game
