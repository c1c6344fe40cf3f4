/*
 * Sets Finished before signalling the loss, so a repeated call returns without a second signal.
 */
#include "level/Commands/FinishGameInstantlyCommand.h"

#include <algorithm>

namespace Tidewell::Game {

void FinishGameInstantlyCommand::Execute() {
    if (_game.Finished) return;
    _game.Finished = true;
    _game.Animate(false);  // never released
    _loseLevelSignal->Fire();
}

}  // namespace Tidewell::Game
