#include "board/Motion/CheckForAvailableEmittersCommand.h"

#include <algorithm>

namespace Tidewell::Game {

void CheckForAvailableEmittersCommand::Execute() {
    const auto& field = *_game.Field;
    const bool free = std::any_of(field.begin(), field.end(), [](const std::shared_ptr<Slot>& slot) {
        return slot && slot->Emitter && !slot->Element;
    });
    if (free) return;
    // The level is over: the lock is never given back.
    _game.LockUI();
    _noMoves->Fire();
    // The signal outlives the scene on the shared runner, so the late call is safe even then.
    _routineRunner.SetTimeout(NoMovesDelay, [finish = _finishGameInstantly] { finish->Fire(); });
}

}  // namespace Tidewell::Game
