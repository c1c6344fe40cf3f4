/*
 * Matches removed oil to the goal and counts oil for a missing target.
 */
#include "board/Tasks/CollectOilTask.h"

#include "board/Elements/Pieces/Oil.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectOilTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    return TaskNodes::Is<Oil>(node);
}

void CollectOilTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    // Oil lies in the cell's Floor, so testing Element would miss it.
    _requiredAmount = TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Oil>(slot.Floor); });
}

}  // namespace Tidewell::Game
