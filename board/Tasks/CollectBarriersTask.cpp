/*
 * Matches removed blocks to the goal and counts the board's blocks for a missing target.
 */
#include "board/Tasks/CollectBarriersTask.h"

#include "board/Elements/Pieces/Block.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectBarriersTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    return TaskNodes::Is<Block>(node);
}

void CollectBarriersTask::Setup(Tidewell::Game::Game& game) {
    // A positive amount stands, even if the board holds fewer blocks.
    if (_requiredAmount > 0) return;
    _requiredAmount = TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Block>(slot.Element); });
}

}  // namespace Tidewell::Game
