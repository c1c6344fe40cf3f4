#pragma once
// At level set-up: the level has volcanoes when some cell holds one as it lies; their clearing is not on yet.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class InitVolcanoesCommand {
public:
    INJECT(InitVolcanoesCommand(Tidewell::Game::Game& game)) : _game(game) {}

    void Execute();

private:
    Tidewell::Game::Game& _game;
};

}  // namespace Tidewell::Game
