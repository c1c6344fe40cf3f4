#pragma once
// The obstacle steps run only on a board at rest.
#include "board/Game.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class FieldAtRestGuard {
public:
    INJECT(FieldAtRestGuard(Game& game)) : _game(game) {}
    bool Approve() const { return _game.FieldAtRest(); }

private:
    Game& _game;
};

}  // namespace Tidewell::Game
