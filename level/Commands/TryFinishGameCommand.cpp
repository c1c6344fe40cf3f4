/*
 * Turns a requested finish into one result signal, complete or lose, depending on whether the
 * tasks are done.
 */
#include "level/Commands/TryFinishGameCommand.h"

#include <algorithm>

namespace Tidewell::Game {

void TryFinishGameCommand::Execute() {
    if (!_game.Finished || !_game.FieldAtRest()) return;
    if (_game.LevelType == LevelType::Editor) {
        // The editor's level leaves the profile alone.
        if (_game.AllTasksCompleted()) _completeLevelSignal->Fire();
        else _loseLevelSignal->Fire();
        return;
    }
    const int id = _game.LevelData->Id;
    // The pattern is appended to an existing list; a level without an entry gets none here.
    if (auto found = _player.PlayedPatterns.find(id); found != _player.PlayedPatterns.end())
        found->second.push_back(_game.LevelPattern);
    _player.LogLoss = -1;
    _player.LogLossPattern = -1;
    _player.LogLossExtraMoves = 0;
    // Fired after the fields above are written, so a listener that saves finds them updated.
    _savePlayerProfileSignal->Fire();
    if (_game.AllTasksCompleted()) _completeLevelSignal->Fire();
    else _loseLevelSignal->Fire();
}

}  // namespace Tidewell::Game
