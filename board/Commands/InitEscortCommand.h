#pragma once
// At level set-up: the level has escorts when some cell holds one as it lies (not inside a decorator).
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class InitEscortCommand {
public:
    INJECT(InitEscortCommand(Tidewell::Game::Game& game)) : _game(game) {}

    void Execute();

private:
    Tidewell::Game::Game& _game;
};

}  // namespace Tidewell::Game
