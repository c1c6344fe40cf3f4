#pragma once
// At level set-up: the level has pads when some cell's floor is one.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class InitPadCommand {
public:
    INJECT(InitPadCommand(Tidewell::Game::Game& game)) : _game(game) {}

    void Execute();

private:
    Tidewell::Game::Game& _game;
};

}  // namespace Tidewell::Game
