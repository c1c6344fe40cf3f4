#pragma once
// On every move start, after the move is counted: the coming move's tutorial is still to be handled, and
// the board is held for it when that move has one.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Tutorials {

class LockFieldForTutorialCommand {
public:
    INJECT(LockFieldForTutorialCommand(Game::Game& game)) : _game(game) {}

    void Execute();

private:
    Game::Game& _game;
};

}  // namespace Tidewell::Tutorials
