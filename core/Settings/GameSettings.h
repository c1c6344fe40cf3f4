#pragma once
// The settings resource "Config/Game": fall physics of the piece views, marks, rewards of a won level,
// the extra-moves and booster offers, praise thresholds and the points table.
#include "core/Game/GamePoints.h"
#include "core/Game/MovesShopItem.h"
#include "core/Settings/BoostShopItem.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Game {

struct GameSettings {
    static constexpr const char* ResourceName = "Config/Game";
    float Gravity = 0;
    float FallingLockTime = 0;  // seconds
    float BounceCoeff = 0;
    float MinVelocity = 0;
    float MaxVelocity = 0;
    int MinMarks = 0;
    int MaxMarks = 0;
    int MaxConcurrentMarks = 0;
    int AccruingBonusAccessLevel = 0;
    int RewardXCoeff = 0;
    int RewardYCoeff = 0;
    int LevelReward = 0;
    int StarReward = 0;
    std::vector<MovesShopItem> MovesShopItemsByAttempt;
    std::vector<BoostShopItem> BoostShopItems;
    std::vector<int> HypePoints;
    GamePoints Points;

    JSON_FIELDS(Gravity, FallingLockTime, BounceCoeff, MinVelocity, MaxVelocity, MinMarks, MaxMarks, MaxConcurrentMarks,
                AccruingBonusAccessLevel, RewardXCoeff, RewardYCoeff, LevelReward, StarReward, MovesShopItemsByAttempt,
                BoostShopItems, HypePoints, Points)
};

}  // namespace Tidewell::Game
