#include "level/Commands/RequestGameFinishCommand.h"

#include <algorithm>

namespace Tidewell::Game {

void RequestGameFinishCommand::Execute() {
    if (_game->Finished) return;
    _game->Finished = true;
    _game->Animate(false);
    const bool win = _game->AllTasksCompleted();
    // Only the field view calls back; the record lives as long as that callback. The board comes to rest only
    // then, so the callback asks for the iteration that decides the level: nothing else may come to ask.
    std::shared_ptr<Game> game = _game;
    std::shared_ptr<RequestGameIterationSignal> request = _requestGameIterationSignal;
    _gameFinishingSignal->Fire(win, [game, request] {
        game->Release(false);
        request->Fire();
    });
    _requestGameIterationSignal->Fire();
}

}  // namespace Tidewell::Game
