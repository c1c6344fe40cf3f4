/*
 * Counts removed turtles, subclasses included, whatever the removal options say.
 */
#include "board/Tasks/CollectTurtlesTask.h"

#include "board/Elements/Pieces/Turtle.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectTurtlesTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    return TaskNodes::Is<Turtle>(node);
}

void CollectTurtlesTask::Setup(Tidewell::Game::Game& game) {
    // A positive amount stands, so the board is counted only when none was set.
    if (_requiredAmount > 0) return;
    _requiredAmount = TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Turtle>(slot.Element); });
}

}  // namespace Tidewell::Game
