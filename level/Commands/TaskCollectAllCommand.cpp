#include "level/Commands/TaskCollectAllCommand.h"

#include <algorithm>

namespace Tidewell::Game {

void TaskCollectAllCommand::Execute(bool win) {
    (void)win;
    (void)_taskCollectAllSignal;
    if (!_game.AllTasksCompleted()) return;
    // Floor-collecting goals (and their spread floors) come with the board's goal kinds: none exists yet.
}

}  // namespace Tidewell::Game
