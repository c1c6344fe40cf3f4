/*
 * Lays a spread tile on a floorless cell after a physics step, then announces its points, its
 * spawn and its goal progress in turn.
 */
#include "board/Obstacles/SpreadFloorCommand.h"

#include "board/Elements/Pieces/Spread.h"

namespace Tidewell::Game {

void SpreadFloorCommand::Execute(const std::shared_ptr<Slot>& slot) {
    if (!slot) return;
    _life.AfterPhysicsStep(_routineRunner, [this, slot] { Spread(slot); });
}

void SpreadFloorCommand::Spread(const std::shared_ptr<Slot>& slot) {
    // Tested after the delay, so a second pending request finds the first one's tile.
    if (slot->Floor) return;
    _accruePoints->Fire(_settings.Points.Spread, slot, std::nullopt);
    // Qualified because the method Spread hides the type here.
    auto floor = std::make_shared<Tidewell::Game::Spread>();
    slot->SetFloor(floor);
    _floorSpawn->Fire(floor);
    _updateTasks->Fire(floor, slot, RemoveElementOptions{});
}

}  // namespace Tidewell::Game
