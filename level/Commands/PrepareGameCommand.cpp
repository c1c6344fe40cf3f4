/*
 * Runs the opening show as one coroutine: a signal asks for each step, and the routine sleeps
 * until the answering signal fires. The next step is not requested before that, and the board
 * stays held throughout.
 */
#include "level/Commands/PrepareGameCommand.h"

#include "core/RoutineRunner/WaitForSignal.h"
#include "platform/engine/Waits.h"

namespace Tidewell::Game {

void PrepareGameCommand::Execute() { _routineRunner.StartRoutine(Show(_game, _signals)); }

// Each wait listens from right after its request.
Engine::Routine PrepareGameCommand::Show(std::shared_ptr<Game> game, Signals signals) {
    game->Animate(true);
    {
        signals.showField->Fire();
        RoutineRunner::WaitForSignal shown(*signals.fieldShown);
        co_await shown;
    }
    {
        signals.showElements->Fire();
        RoutineRunner::WaitForSignal shown(*signals.elementsShown);
        co_await shown;
    }
    {
        signals.showDecorators->Fire();
        RoutineRunner::WaitForSignal shown(*signals.decoratorsShown);
        co_await shown;
    }
    co_await Engine::WaitSeconds{PlateDelay};
    {
        signals.showStartGamePlate->Fire();
        RoutineRunner::WaitForSignal shown(*signals.startGamePlateShown);
        co_await shown;
    }
    {
        signals.showHints->Fire();
        RoutineRunner::WaitForSignal shown(*signals.hintsShown);
        co_await shown;
    }
    // Fired while Prepared is still false and the hold is still on, so listeners called here see
    // that state.
    signals.gamePrepared->Fire();
    game->Prepared = true;
    game->Release(false);
    game->ReleaseUI();
    // Asked for last, once the holds are given back.
    signals.requestGameIteration->Fire();
}

}  // namespace Tidewell::Game
