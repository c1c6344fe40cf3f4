/*
 * Matches removed plague to the goal and counts plague cells for a missing target.
 */
#include "board/Tasks/CollectPlagueTask.h"

#include "board/Elements/Pieces/Plague.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectPlagueTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    return TaskNodes::Is<Plague>(node);
}

void CollectPlagueTask::Setup(Tidewell::Game::Game& game) {
    // This also keeps a target already raised by IncreaseRemaining from being recounted.
    if (_requiredAmount > 0) return;
    _requiredAmount = TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Plague>(slot.Element); });
}

}  // namespace Tidewell::Game
