#include "level/Commands/RequestGameFinishCommand.h"

#include <algorithm>

namespace Tidewell::Game {

void RequestGameFinishCommand::Execute() {
    if (_game->Finished) return;
    _game->Finished = true;
    _game->Animate(false);
    const bool win = _game->AllTasksCompleted();
    // Only the field view calls back; the record lives as long as that callback.
    std::shared_ptr<Game> game = _game;
    _gameFinishingSignal->Fire(win, [game] { game->Release(false); });
    _requestGameIterationSignal->Fire();
}

}  // namespace Tidewell::Game
