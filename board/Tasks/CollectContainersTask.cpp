/*
 * Counts containers removed with their colours used up, and sets a missing target from the board.
 */
#include "board/Tasks/CollectContainersTask.h"

#include "board/Elements/Pieces/Container.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectContainersTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    const auto* container = TaskNodes::As<Container>(node);
    // A missing colour list counts the same as an empty one, and the null test must come first.
    return container != nullptr && (container->Colors == nullptr || container->Colors->empty());
}

void CollectContainersTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    _requiredAmount =
        TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Container>(slot.Element); });
}

}  // namespace Tidewell::Game
