/*
 * Decides when a removed rope counts towards the goal and sets a missing target from the board.
 */
#include "board/Tasks/CollectLocksTask.h"

#include "board/Elements/Base/RemovalRules.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectLocksTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) {
    const auto* rope = TaskNodes::As<RopeDecorator>(node);
    if (rope == nullptr) return false;
    // A rope adds one to the target whatever its level, so a level 2 rope counts early only for a
    // blast or destroyer.
    return rope->Level == 1 || RemovalRules::SourceIsBlast(options) || RemovalRules::SourceIsDestroyer(options);
}

void CollectLocksTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    _requiredAmount =
        TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<RopeDecorator>(slot.Element); });
}

}  // namespace Tidewell::Game
