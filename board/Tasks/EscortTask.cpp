/*
 * Counts each removed escort, whatever the removal options, and takes the number of escorts on the
 * board as the target when no positive amount is set.
 */
#include "board/Tasks/EscortTask.h"

#include "board/Elements/Pieces/Escort.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool EscortTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    return TaskNodes::Is<Escort>(node);
}

void EscortTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    _requiredAmount = TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Escort>(slot.Element); });
}

}  // namespace Tidewell::Game
