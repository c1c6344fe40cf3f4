/*
 * Counts removed chips of the goal's colour and sets a missing target from the chips on the board.
 */
#include "board/Tasks/CollectChipsTask.h"

#include "board/Elements/Pieces/Chip.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectChipsTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) {
    const auto* chip = TaskNodes::As<Chip>(node);
    return chip != nullptr && chip->Color == Color && !options.Disappear;
}

void CollectChipsTask::Setup(Tidewell::Game::Game& game) {
    // With 30 given the target stays 30; with 0 it becomes the number of matching chips found now.
    if (_requiredAmount > 0) return;
    _requiredAmount = TaskNodes::CountSlots(game, [this](const Slot& slot) {
        const auto* chip = TaskNodes::As<Chip>(TaskNodes::Unwrapped(slot.Element));
        return chip != nullptr && chip->Color == Color;
    });
}

}  // namespace Tidewell::Game
