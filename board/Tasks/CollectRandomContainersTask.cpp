/*
 * Counts random containers removed with no colours left and sets a missing target from the board.
 */
#include "board/Tasks/CollectRandomContainersTask.h"

#include "board/Elements/Pieces/RandomContainer.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectRandomContainersTask::Validate(const std::shared_ptr<INode>& node,
                                           const RemoveElementOptions& /*options*/) {
    const auto* container = TaskNodes::As<RandomContainer>(node);
    return container != nullptr && (container->Colors == nullptr || container->Colors->empty());
}

void CollectRandomContainersTask::Setup(Tidewell::Game::Game& game) {
    // If the board holds none either, the target stays 0 and Completed() is true from the start,
    // as 0 >= 0.
    if (_requiredAmount > 0) return;
    _requiredAmount =
        TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<RandomContainer>(slot.Element); });
}

}  // namespace Tidewell::Game
