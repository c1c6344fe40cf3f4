/*
 * Marks the level started, after reporting and recording it if it is a tracked one.
 */
#include "level/Commands/StartGameCommand.h"

#include <array>
#include <string>
#include <tuple>
#include "online/TWSAnalytics/LevelStartEvent.h"

namespace Tidewell::Game {

void StartGameCommand::Execute() {
    const int id = _game.LevelData->Id;
    // Both bounds count: 30 is tracked, 31 is not.
    if (id >= track_levels_min && id <= track_levels_max && _game.LevelType != LevelType::Editor) {
        if (_analytics != nullptr) {
            TWSAnalytics::LevelStartEvent event;
            event.LevelId = id;
            event.LevelPattern = _game.LevelPattern;
            _analytics->PushEvent(event);
        }
        // Recorded even without an analytics service; the save waits until both fields are set.
        _player.LogLoss = id;
        _player.LogLossPattern = _game.LevelPattern;
        _savePlayerProfileSignal->Fire();
    }
    _game.Started = true;
}

}  // namespace Tidewell::Game
