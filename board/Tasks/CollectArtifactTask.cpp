/*
 * Counts removed artifacts towards the goal and sets the target from the board when none was
 * given.
 */
#include "board/Tasks/CollectArtifactTask.h"

#include "board/Elements/Pieces/Artifact.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectArtifactTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    return TaskNodes::Is<Artifact>(node);
}

void CollectArtifactTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    // Unwrapped is applied before the type test, so the test is not made on the cell's element
    // directly.
    _requiredAmount = TaskNodes::CountSlots(
        game, [](const Slot& slot) { return TaskNodes::Is<Artifact>(TaskNodes::Unwrapped(slot.Element)); });
}

}  // namespace Tidewell::Game
