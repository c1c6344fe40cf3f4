#pragma once
// What the game scene is entered with: the level to play and how to play it.
// Types are named in full: inside this namespace a bare "Game" would be the level record.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/BotMode.h"
#include "core/Game/BoosterType.h"
#include "core/Game/LevelType.h"
#include "core/Game/LuckyCameraReward.h"
#include "core/Levels/Level.h"

namespace Tidewell::Game {

class StartGameOptions {
public:
    // Every field empty: no level, pattern 0, no boosters, no bot, the main chain, no bonus, no id.
    StartGameOptions() = default;
    StartGameOptions(std::shared_ptr<Level> levelData, std::vector<BoosterType> boosters,
                     std::optional<Tidewell::Game::BotMode> botMode, Tidewell::Game::LevelType levelType,
                     std::optional<std::string> levelId, int levelPattern,
                     std::optional<Tidewell::Game::LuckyCameraReward> bonusBoosters)
        : LevelData(std::move(levelData)), LevelPattern(levelPattern), Boosters(std::move(boosters)), BotMode(botMode),
          LevelType(levelType), BonusBoosters(std::move(bonusBoosters)), LevelId(std::move(levelId)) {}

    std::shared_ptr<Level> LevelData;  // shared with the level data manager's cache
    int LevelPattern = 0;
    std::vector<BoosterType> Boosters;
    std::optional<Tidewell::Game::BotMode> BotMode;  // set: the bot plays the level in this mode
    Tidewell::Game::LevelType LevelType = Tidewell::Game::LevelType::MainChain;
    std::optional<Tidewell::Game::LuckyCameraReward> BonusBoosters;
    std::optional<std::string> LevelId;
};

}  // namespace Tidewell::Game
