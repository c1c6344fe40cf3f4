#pragma once
// At level set-up: the level has plague when some cell holds a storm, bare or inside decorators.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class InitPlagueCommand {
public:
    INJECT(InitPlagueCommand(Tidewell::Game::Game& game)) : _game(game) {}

    void Execute();

private:
    Tidewell::Game::Game& _game;
};

}  // namespace Tidewell::Game
