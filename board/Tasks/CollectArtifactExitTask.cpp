/*
 * Counts removed artifact exits towards the goal and, without a given amount, takes the target
 * from the board.
 */
#include "board/Tasks/CollectArtifactExitTask.h"

#include "board/Elements/Pieces/ArtifactExit.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectArtifactExitTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    return TaskNodes::Is<ArtifactExit>(node);
}

void CollectArtifactExitTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    // Setup looks through Unwrapped, while Validate tests the node as it comes.
    _requiredAmount = TaskNodes::CountSlots(
        game, [](const Slot& slot) { return TaskNodes::Is<ArtifactExit>(TaskNodes::Unwrapped(slot.Element)); });
}

}  // namespace Tidewell::Game
