#include "level/Commands/PrefetchLevelDataCommand.h"

#include <string>

#include "platform/engine/Log.h"

namespace Tidewell::Game {

void PrefetchLevelDataCommand::Execute(const PrefetchOptions& options) {
    if (_player.Health() < 1.0f) {
        _playerHealthLackSignal->Fire();
        return;
    }
    _routines.StartRoutine(Fetch(options));
}

Engine::Routine PrefetchLevelDataCommand::Fetch(PrefetchOptions options) {
    // No temporary inside the co_await: the compiler may destroy it twice.
    std::string chain = _player.Chain();
    std::shared_ptr<Level> level =
        co_await _levelDataManager.LoadLevelDataCachedAsync(options.Id, options.Cohort, chain, LevelDataSource::Any);
    if (level == nullptr) {
        // An empty level in its place would be won at once through the menu's exit.
        Engine::Log::Error("Level {0} could not be loaded", options.Id);
        _levelFetchingErrorSignal->Fire(options);
        co_return;
    }
    level->Id = options.Id;
    options.LevelId = std::to_string(options.Id);
    level->BasePlayerStats = _player.Stats;
    level->EquipPlayerStats = _player.GetEquipPlayerStats();
    level->BaseFireBookStats = _player.FireBookStats;
    level->BaseEarthBookStats = _player.EarthBookStats;
    level->BaseAirBookStats = _player.AirBookStats;
    _levelFetchedSignal->Fire(options, level);
}

}  // namespace Tidewell::Game
