/*
 * Gathers the tuning values in one plain record that JSON_FIELDS ties to the JSON data. The record
 * has no logic of its own: numbers start at 0, texts and lists start empty, and
 * SettingsCheck::Check tests the values that other code depends on. A record that was only
 * default-constructed does not pass that check, which reports MovesPerChest first.
 */
#pragma once
// The settings resource "Config/Application": the defaults of a new profile, lives, bonuses, rewards,
// links and locales. `Game` and `MetaGame` are replaced at start by "Config/Game" and "Config/MetaGame".
// Times are whole seconds.
#include "core/Player/AirBookStats.h"
#include "core/Player/EarthBookStats.h"
#include "core/Player/FireBookStats.h"
#include "core/Player/PlayerStats.h"
#include "core/Settings/BoostShopItem.h"
#include "core/Settings/BoosterAccessLevel.h"
#include "core/Settings/DailyBonus.h"
#include "core/Settings/GameSettings.h"
#include "core/Settings/LocalizationSettings.h"
#include "core/Settings/MetaGameSettings.h"
#include "core/Settings/MovesChestReward.h"
#include "core/Settings/PlatformLink.h"
#include "core/Settings/RewardValues.h"
#include "platform/json/Fields.h"

#include <string>
#include <vector>

namespace Tidewell {

struct ApplicationSettings {
    static constexpr const char* ResourceName = "Config/Application";
    PlayerStats Stats;
    FireBookStats FireBook;
    EarthBookStats EarthBook;
    AirBookStats AirBook;
    float MaxHealth = 0;
    // Must be above 0 to pass the settings check, as must MovesPerChest.
    int HealthRepairTimeout = 0;
    int InitialHardCurrency = 0;
    std::string DefaultLevelsChain;
    int SceneReloadTimeout = 0;
    int DailyBonusLevelMin = 0;
    int DailyBonusTimeout = 0;
    int InitialBoosterAmount = 0;
    int InitialInfinityLivesTime = 0;
    int WelcomeBackBonusLevelMin = 0;
    int WelcomeBackBonusTimeout = 0;
    int RateUsMinLevel = 0;
    int RateUsShowFrequency = 0;
    int RateUsShowTimes = 0;
    int InfinityLivesTimeWelcomeBackBonus = 0;
    int DontGiveUpMinLevel = 0;
    int DontGiveUpMinWaitTime = 0;
    int DontGiveUpBuyWaitLevels = 0;
    int DontGiveUpCloseWaitLevels = 0;
    int PointsForRemainingMoves = 0;
    // Booster names stay text here; BoosterType() parses one on request and throws if it names no
    // booster.
    std::vector<BoosterAccessLevel> BoosterAccessLevels;
    // A separate list from Game.BoostShopItems, which has the same name and item type.
    std::vector<BoostShopItem> BoostShopItems;
    // Needs at least one bag, and each bag needs exactly DailyBonus::Days (7) rewards, because a
    // day is picked by its position.
    std::vector<DailyBonus> DailyBonuses;
    // Runs parallel to DailyBonusesAdditionalPoints: reward i belongs to threshold i. Three
    // thresholds need exactly three rewards, so add or remove entries in both lists together.
    std::vector<DailyBonus::Reward> DailyBonusesAdditionals;
    std::vector<int> DailyBonusesAdditionalPoints;
    RewardValues RewardValuePoints;
    std::vector<int> RewardValueSkins;
    int LivesPrice = 0;
    int InitialMovesAmount = 0;
    int MovesPerChest = 0;
    int LeagueMin = 0;
    int LeagueMax = 0;
    int InitialLeague = 0;
    int OnboardingLevels = 0;
    // The type is qualified because the member has the same name, which would otherwise change its
    // meaning inside the struct. The list must not be empty.
    std::vector<Tidewell::MovesChestReward> MovesChestReward;
    std::string SupportEmail;
    std::vector<PlatformLink> CommunityLinks;
    std::vector<PlatformLink> SupportLinks;
    int LevelsUpdateLevel = 0;
    // The settings check refuses an empty list of first names or of last names.
    std::vector<std::string> DefaultPlayerFirstNames;
    std::vector<std::string> DefaultPlayerLastNames;
    std::vector<int> DefaultPlayerAvatarsRange;
    LocalizationSettings Localization;
    // Qualified from Tidewell because this member hides the Game namespace inside the struct.
    Tidewell::Game::GameSettings Game;
    Tidewell::Meta::MetaGameSettings MetaGame;
    int AvgPayerToNonPayerTime = 0;
    int PayerToAvgPayerTime = 0;

    // A new member has to be added to this list as well as declared above, or it stays outside the
    // JSON mapping and keeps its initializer.
    JSON_FIELDS(Stats, FireBook, EarthBook, AirBook, MaxHealth, HealthRepairTimeout, InitialHardCurrency,
                DefaultLevelsChain, SceneReloadTimeout, DailyBonusLevelMin, DailyBonusTimeout, InitialBoosterAmount,
                InitialInfinityLivesTime, WelcomeBackBonusLevelMin, WelcomeBackBonusTimeout, RateUsMinLevel,
                RateUsShowFrequency, RateUsShowTimes, InfinityLivesTimeWelcomeBackBonus, DontGiveUpMinLevel,
                DontGiveUpMinWaitTime, DontGiveUpBuyWaitLevels, DontGiveUpCloseWaitLevels, PointsForRemainingMoves,
                BoosterAccessLevels, BoostShopItems, DailyBonuses, DailyBonusesAdditionals,
                DailyBonusesAdditionalPoints, RewardValuePoints, RewardValueSkins, LivesPrice, InitialMovesAmount,
                MovesPerChest, LeagueMin, LeagueMax, InitialLeague, OnboardingLevels, MovesChestReward, SupportEmail,
                CommunityLinks, SupportLinks, LevelsUpdateLevel, DefaultPlayerFirstNames, DefaultPlayerLastNames,
                DefaultPlayerAvatarsRange, Localization, Game, MetaGame, AvgPayerToNonPayerTime, PayerToAvgPayerTime)
};

}  // namespace Tidewell
