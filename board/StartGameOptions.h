#pragma once
// What opens the game scene; bound into its container by the switch. A scene entered without it plays the
// default level.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/BoosterType.h"
#include "board/BotMode.h"
#include "board/LevelType.h"
#include "core/Levels/Level.h"
#include "events/LuckyCameraEvent.h"

namespace Tidewell::Game {

class StartGameOptions {
public:
    StartGameOptions() = default;
    StartGameOptions(std::shared_ptr<Level> levelData, std::vector<BoosterType> boosters,
                     std::optional<Game::BotMode> botMode, Game::LevelType levelType, std::string levelId,
                     int levelPattern, std::optional<Events::LuckyCameraEvent::Reward> bonusBoosters)
        : LevelData(std::move(levelData)),
          LevelPattern(levelPattern),
          Boosters(std::move(boosters)),
          BotMode(botMode),
          LevelType(levelType),
          BonusBoosters(std::move(bonusBoosters)),
          LevelId(std::move(levelId)) {}

    std::shared_ptr<Level> LevelData;  // shared with the level data manager's cache
    int LevelPattern = 0;
    std::vector<BoosterType> Boosters;
    std::optional<Game::BotMode> BotMode;
    Game::LevelType LevelType = Game::LevelType::MainChain;
    std::optional<Events::LuckyCameraEvent::Reward> BonusBoosters;
    std::string LevelId;
};

}  // namespace Tidewell::Game
