#pragma once
// Approves once the start-of-level show has ended.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class GamePreparedGuard {
public:
    INJECT(GamePreparedGuard(Game& game)) : _game(game) {}
    bool Approve() const { return _game.Prepared; }

private:
    Game& _game;
};

}  // namespace Tidewell::Game
