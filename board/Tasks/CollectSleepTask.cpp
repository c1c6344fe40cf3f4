/*
 * Counts removed dirt decorators; with no amount set, the target is the number of cells whose own
 * element is one, tested as it stands and without unwrapping.
 */
#include "board/Tasks/CollectSleepTask.h"

#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectSleepTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    return TaskNodes::Is<DirtDecorator>(node);
}

void CollectSleepTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    _requiredAmount =
        TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<DirtDecorator>(slot.Element); });
}

}  // namespace Tidewell::Game
