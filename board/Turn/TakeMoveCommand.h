#pragma once
// A move is taken as its launch starts, before the piece exists: one move fewer (never below 0), one more
// made, and the moves panel hears the count.
#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/inject/Inject.h"

#include <algorithm>
#include <memory>

namespace Tidewell::Game {

class TakeMoveCommand {
public:
    INJECT(TakeMoveCommand(Game& game, std::shared_ptr<MovesUpdateSignal> movesUpdate))
        : _game(game), _movesUpdate(std::move(movesUpdate)) {}

    void Execute() {
        _game.Moves = std::max(0, _game.Moves - 1);
        ++_game.MadeMoves;
        _movesUpdate->Fire(_game.Moves);
    }

private:
    Game& _game;
    std::shared_ptr<MovesUpdateSignal> _movesUpdate;
};

}  // namespace Tidewell::Game
