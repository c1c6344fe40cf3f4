/*
 * Counts the cells that hold a satellite as the goal's target, unless a positive amount was given
 * at construction.
 */
#include "board/Tasks/ActivateSatellitesTask.h"

#include "board/Elements/Pieces/Satellite.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

void ActivateSatellitesTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    _requiredAmount =
        TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Satellite>(slot.Element); });
}

}  // namespace Tidewell::Game
