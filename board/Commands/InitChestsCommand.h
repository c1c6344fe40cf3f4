#pragma once
// At level set-up: records every cell that holds a chest as it lies, bottom row first; the chest step looks only at them.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class InitChestsCommand {
public:
    INJECT(InitChestsCommand(Tidewell::Game::Game& game)) : _game(game) {}

    void Execute();

private:
    Tidewell::Game::Game& _game;
};

}  // namespace Tidewell::Game
