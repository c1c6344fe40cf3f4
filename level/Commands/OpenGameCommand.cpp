#include "level/Commands/OpenGameCommand.h"

#include <array>
#include <string>
#include <tuple>
#include "online/Tallybird/GameStageEvent.h"

namespace Tidewell::Game {

void OpenGameCommand::Execute() {
    if (_game.Opened) return;
    _game.Opened = true;
    const Level& level = *_game.LevelData;
    if (_tallybird != nullptr && _game.LevelType != LevelType::Editor) {
        Tallybird::GameStageEvent event(Tallybird::GameStageEvent::Stage::Start);
        event.LevelId = level.Id;
        event.LevelTime = level.Data.System.Time;
        event.AbTest = level.Cohort;  // the cohort goes out as the test group, the pattern as the cohort
        event.Cohort = _game.LevelPattern;
        _tallybird->PushEvent(event);
    }
    ++Game::LevelStartStats[{level.Id, level.Data.System.Time, level.Cohort}];
}

}  // namespace Tidewell::Game
