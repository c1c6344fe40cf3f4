#pragma once
// After each move: a move is a launch from a free emitter, an emitter cell without a piece. When none is
// left the player cannot move again: the interface locks for good, the no-moves notice shows, and 1.5 s of
// game time later the level is lost at once. A board without any emitter has none free.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class CheckForAvailableEmittersCommand {
public:
    static constexpr float NoMovesDelay = 1.5f;  // seconds of scaled time

    INJECT(CheckForAvailableEmittersCommand(Game& game, IRoutineRunner& routineRunner,
                                            std::shared_ptr<FinishGameInstantlySignal> finishGameInstantly,
                                            std::shared_ptr<NoMovesSignal> noMoves))
        : _game(game), _routineRunner(routineRunner), _finishGameInstantly(std::move(finishGameInstantly)),
          _noMoves(std::move(noMoves)) {}

    void Execute();

private:
    Game& _game;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<FinishGameInstantlySignal> _finishGameInstantly;
    std::shared_ptr<NoMovesSignal> _noMoves;
};

}  // namespace Tidewell::Game
