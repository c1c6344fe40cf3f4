/*
 * Does nothing until LoadLevelDataCommand has moved the board's goals into Tasks.
 */
#include "level/Commands/InitTasksCommand.h"

#include <array>
#include <string>
#include <tuple>

namespace Tidewell::Game {

void InitTasksCommand::Execute() {
    for (auto& task : _game.Tasks) task->Setup(_game);
}

}  // namespace Tidewell::Game
