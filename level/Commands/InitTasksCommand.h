#pragma once
// Each goal of the level sets itself up against the level record, in list order.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class InitTasksCommand {
public:
    INJECT(InitTasksCommand(Game& game)) : _game(game) {}

    void Execute();

private:
    Game& _game;
};

}  // namespace Tidewell::Game
