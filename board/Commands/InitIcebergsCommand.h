#pragma once
// At level set-up: records every cell that holds an iceberg as it lies, bottom row first; the iceberg step refills them.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class InitIcebergsCommand {
public:
    INJECT(InitIcebergsCommand(Tidewell::Game::Game& game)) : _game(game) {}

    void Execute();

private:
    Tidewell::Game::Game& _game;
};

}  // namespace Tidewell::Game
