/*
 * Sets a missing target to the number of cells holding a chest; a positive amount is kept.
 */
#include "board/Tasks/CollectChestsTask.h"

#include "board/Elements/Pieces/Chest.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

void CollectChestsTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    _requiredAmount = TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Chest>(slot.Element); });
}

}  // namespace Tidewell::Game
