#pragma once
// At level set-up: the level has destroyers when some cell holds one as it lies.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class InitDestroyerCommand {
public:
    INJECT(InitDestroyerCommand(Tidewell::Game::Game& game)) : _game(game) {}

    void Execute();

private:
    Tidewell::Game::Game& _game;
};

}  // namespace Tidewell::Game
