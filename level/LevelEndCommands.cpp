/*
 * Carries a level from its counted goals to its result. Removed elements raise the goals, a check
 * asks for the finish once all are completed, and the request marks the game finished and holds
 * the board until the field view calls back. Only when the field is at rest is the profile saved
 * and a win or a loss fired. The commands share the game's Finished flag, which keeps a second
 * finish from starting.
 */
#include <algorithm>

#include "level/CheckTasksCompletionCommand.h"
#include "level/FinishGameInstantlyCommand.h"
#include "level/RequestGameFinishCommand.h"
#include "level/TaskCollectAllCommand.h"
#include "level/TryFinishGameCommand.h"
#include "level/UpdateTasksCommand.h"

namespace Tidewell::Game {

namespace {

// An empty task list counts as completed, since all_of is true for no elements.
bool AllCompleted(const Game& game) {
    return std::all_of(game.Tasks.begin(), game.Tasks.end(), [](const auto& task) { return task->Completed(); });
}

}  // namespace

void CheckTasksCompletionCommand::Execute() {
    if (_game.Finished) return;
    if (AllCompleted(_game)) {
        _requestGameFinishSignal->Fire();
        _updateNextMoveSignal->Fire();
    } else if (_game.Prepared) {
        _accrueBonusSignal->Fire();
        _checkForMovesSignal->Fire();
    }
}

void RequestGameFinishCommand::Execute() {
    if (_game->Finished) return;
    _game->Finished = true;
    _game->Animate(false);
    const bool win = AllCompleted(*_game);
    // Only the field view calls back; the record lives as long as that callback.
    std::shared_ptr<Game> game = _game;
    _gameFinishingSignal->Fire(win, [game] { game->Release(false); });
    _requestGameIterationSignal->Fire();
}

void TaskCollectAllCommand::Execute(bool win) {
    (void)win;
    (void)_taskCollectAllSignal;
    if (!AllCompleted(_game)) return;
    // Floor-collecting goals (and their spread floors) come with the board's goal kinds: none exists yet.
}

void TryFinishGameCommand::Execute() {
    // Leaves everything untouched until both hold, so it can be tried again later.
    if (!_game.Finished || !_game.FieldAtRest()) return;
    const int id = _game.LevelData->Id;
    if (auto found = _player.PlayedPatterns.find(id); found != _player.PlayedPatterns.end())
        found->second.push_back(_game.LevelPattern);
    // Clears the loss mark that StartGameCommand saved at the start of the level.
    _player.LogLoss = -1;
    _player.LogLossPattern = -1;
    _player.LogLossExtraMoves = 0;
    _savePlayerProfileSignal->Fire();
    if (AllCompleted(_game)) _completeLevelSignal->Fire();
    else _loseLevelSignal->Fire();
}

void FinishGameInstantlyCommand::Execute() {
    if (_game.Finished) return;
    _game.Finished = true;
    _game.Animate(false);  // never released
    _loseLevelSignal->Fire();
}

void UpdateTasksCommand::Execute(const std::shared_ptr<INode>& node, const std::shared_ptr<Slot>& slot,
                                 const RemoveElementOptions& options) {
    for (const auto& task : _game.Tasks) {
        // The loop does not stop at a match, so one element can count for several tasks.
        if (task->Completed() || !task->Validate(node, options)) continue;
        task->Increase();
        _taskUpdateSignal->Fire(task);
        _taskCollectSignal->Fire(task, node, slot, [] {});
    }
}

}  // namespace Tidewell::Game
