/*
 * Decides which removed shells count toward the goal and, unless an amount is already set, makes
 * the target the number of board cells holding a shell.
 */
#include "board/Tasks/CollectShellsTask.h"

#include "board/Elements/Base/RemovalRules.h"
#include "board/Elements/Pieces/Shell.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool CollectShellsTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& options) {
    const auto* shell = TaskNodes::As<Shell>(node);
    if (shell == nullptr) return false;
    // A shell at level 3, say, fails here unless the removal's source is a destroyer.
    return shell->Level == 1 || RemovalRules::SourceIsDestroyer(options);
}

void CollectShellsTask::Setup(Tidewell::Game::Game& game) {
    if (_requiredAmount > 0) return;
    _requiredAmount = TaskNodes::CountSlots(game, [](const Slot& slot) { return TaskNodes::Is<Shell>(slot.Element); });
}

}  // namespace Tidewell::Game
