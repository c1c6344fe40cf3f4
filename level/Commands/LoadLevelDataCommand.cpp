#include "level/Commands/LoadLevelDataCommand.h"

#include <array>
#include <string>
#include <tuple>

namespace Tidewell::Game {

void LoadLevelDataCommand::Execute() {
    _game.StartBooster.reset();
    if (_options != nullptr && _options->BonusBoosters && !_options->BonusBoosters->Boosters.empty())
        _game.StartBooster = static_cast<BoosterType>(_options->BonusBoosters->Boosters.front());
    const Level& level = *_game.LevelData;
    _game.BattlePlayerStats = PlayerStats(level.BasePlayerStats);
    // The level's own equipment stats, shared with it.
    _game.EquipPlayerStats = std::shared_ptr<PlayerStats>(_game.LevelData, &_game.LevelData->EquipPlayerStats);
    _game.BattleFireBookStats = level.BaseFireBookStats;
    _game.BattleEarthBookStats = level.BaseEarthBookStats;
    _game.BattleAirBookStats = level.BaseAirBookStats;
}

}  // namespace Tidewell::Game
