#pragma once
// Asks for one main iteration on the next game tick; any number of asks in one frame give one iteration.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class RequestGameIterationCommand {
public:
    INJECT(RequestGameIterationCommand(Game& game)) : _game(game) {}
    void Execute() { _game.MainIterationRequested = true; }

private:
    Game& _game;
};

}  // namespace Tidewell::Game
