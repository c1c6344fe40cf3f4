/*
 * Fires nothing on a finished game, nor on an unprepared one with goals left; otherwise the bonus
 * signal goes before the move check.
 */
#include "level/Commands/CheckTasksCompletionCommand.h"

#include <algorithm>

namespace Tidewell::Game {

void CheckTasksCompletionCommand::Execute() {
    if (_game.Finished) return;
    if (_game.AllTasksCompleted()) {
        _requestGameFinishSignal->Fire();
        _updateNextMoveSignal->Fire();
    } else if (_game.Prepared) {
        _accrueBonusSignal->Fire();
        _checkForMovesSignal->Fire();
    }
}

}  // namespace Tidewell::Game
