#include "level/Commands/LoadLevelDataCommand.h"

#include <array>
#include <string>
#include <tuple>

#include "board/LevelSettingsReader.h"
#include "platform/engine/Log.h"

namespace Tidewell::Game {

void LoadLevelDataCommand::Execute() {
    _game.StartBooster.reset();
    if (_options != nullptr && _options->BonusBoosters && !_options->BonusBoosters->Boosters.empty())
        _game.StartBooster = static_cast<BoosterType>(_options->BonusBoosters->Boosters.front());
    const Level& level = *_game.LevelData;
    _game.LevelSettings = {};
    if (auto read = LevelSettingsReader::Read(level.Data.Settings, _game.LevelSettings); !read)
        Engine::Log::Error("Unable to read the settings of level {0}: {1}", level.Id, read.Error());
    _game.BattlePlayerStats = PlayerStats(level.BasePlayerStats);
    // The level's own equipment stats, shared with it.
    _game.EquipPlayerStats = std::shared_ptr<PlayerStats>(_game.LevelData, &_game.LevelData->EquipPlayerStats);
    _game.BattleFireBookStats = level.BaseFireBookStats;
    _game.BattleEarthBookStats = level.BaseEarthBookStats;
    _game.BattleAirBookStats = level.BaseAirBookStats;
}

}  // namespace Tidewell::Game
