/*
 * Offers one removed node to each goal in turn, so a single removal can advance several goals at
 * once.
 */
#include "level/Commands/UpdateTasksCommand.h"

#include <algorithm>

namespace Tidewell::Game {

void UpdateTasksCommand::Execute(const std::shared_ptr<INode>& node, const std::shared_ptr<Slot>& slot,
                                 const RemoveElementOptions& options) {
    for (const auto& task : _game.Tasks) {
        if (task->Completed() || !task->Validate(node, options)) continue;
        task->Increase();
        // Fired after Increase, so listeners read the new progress.
        _taskUpdateSignal->Fire(task);
        _taskCollectSignal->Fire(task, node, slot, [] {});
    }
}

}  // namespace Tidewell::Game
