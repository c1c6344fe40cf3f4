/*
 * Counts charges removed at level 2 and sets a missing target from the board.
 */
#include "board/Tasks/CollectChargesTask.h"

#include "board/Elements/Pieces/Charge.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectChargesTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    const auto* charge = TaskNodes::As<Charge>(node);
    return charge != nullptr && charge->Level == 2;
}

void CollectChargesTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    // The level is not looked at here: a charge that is not yet at level 2 adds to the target too.
    _requiredAmount = TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Charge>(slot.Element); });
}

}  // namespace Tidewell::Game
