/*
 * Matches removed box decorators to the goal, and reads from the board both the target and whether
 * a coloured box is present.
 */
#include "board/Tasks/CollectBoxesTask.h"

#include "board/Elements/Decorators/BoxDecorator.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectBoxesTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    return TaskNodes::Is<BoxDecorator>(node);
}

void CollectBoxesTask::Setup(Tidewell::Game::Game& game) {
    // Set ahead of the early return, so that a goal with a given amount gets its Color too.
    Color = TaskNodes::AnySlot(game, [](const Slot& slot) {
        const auto* box = TaskNodes::As<BoxDecorator>(slot.Element);
        return box != nullptr && box->Color.has_value();
    });
    if (_requiredAmount > 0) return;
    _requiredAmount =
        TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<BoxDecorator>(slot.Element); });
}

}  // namespace Tidewell::Game
