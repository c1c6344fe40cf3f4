#pragma once
// On a won finish, goals that collect whole floors animate their collection. The floor goals come with the
// board's goal kinds; until then no goal of a level is one, and the command only checks the goals.
#include <memory>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class TaskCollectAllCommand {
public:
    INJECT(TaskCollectAllCommand(Game& game, std::shared_ptr<TaskCollectAllSignal> taskCollectAllSignal))
        : _game(game), _taskCollectAllSignal(std::move(taskCollectAllSignal)) {}

    // The finish's outcome is not used: the goals themselves tell.
    void Execute(bool win);

private:
    Game& _game;
    std::shared_ptr<TaskCollectAllSignal> _taskCollectAllSignal;
};

}  // namespace Tidewell::Game
