/*
 * Holds the profile as plain data that the JSON layer reaches through the field list at the end of
 * the struct. The three school books are held by value and GetMagicBookByType hands out pointers
 * into them, so such a pointer must not outlive the object or be kept for a copy of it. Members in
 * std::optional can be absent; the plain numbers and flags start at zero or false, so for them an
 * unset value and a real zero look the same.
 */
#pragma once
// The stored form of the profile: one JSON object under the preference key "user_state", keys exactly the
// member names below, in this order. A book slot holds the whole book or null; reading it, only the school
// counts.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Game/BoosterType.h"
#include "core/Player/AirBookStats.h"
#include "core/Player/BookItem.h"
#include "core/Player/EarthBookStats.h"
#include "core/Player/EquipmentInventoryItem.h"
#include "core/Player/FireBookStats.h"
#include "core/Player/PlayerStats.h"
#include "platform/json/Fields.h"
#include "platform/json/Value.h"

namespace Tidewell {

struct UserState {
    PlayerStats Stats;
    FireBookStats FireBook;
    EarthBookStats EarthBook;
    AirBookStats AirBook;
    // Kept as raw JSON instead of a typed book, so one slot can take the book of any school.
    std::optional<Json::Value> FirstActiveBook;
    std::optional<Json::Value> SecondActiveBook;
    std::optional<Json::Value> BattleActiveBook;
    std::optional<std::vector<EquipmentInventoryItem>> Equipment;
    std::optional<std::vector<BookItem>> BookItemsCollection;
    std::optional<bool> Cheater;
    int Cohort = 0;
    std::optional<std::string> CustomChain;
    // The default 0 is not what PreloadMainSceneCommand looks for: it takes a player at level 1
    // for a new one.
    int Level = 0;
    int League = 0;
    float HealthValue = 0;
    int HealthUpdateTime = 0;
    int PromoHardCurrency = 0;
    int RealHardCurrency = 0;
    int MoneyBoxHardCurrency = 0;
    int InfinityLivesEndTime = 0;
    bool InitalInfinityLivesSync = false;
    int Moves = 0;
    int OpenedStarChests = 0;
    // A booster without an entry is absent, not zero. Looking it up with operator[] would insert a
    // zero entry and so change what is stored.
    std::map<Game::BoosterType, int> Boosters;
    int DailyBonusLastTime = 0;
    int LastLevelShowRateUs = 0;
    bool ShowRateUsDialog = false;
    int LastLoginTime = 0;
    int LastSaveTime = 0;
    int DailyBonusCurrentDay = 0;
    int DailyBonusCurentPoints = 0;
    std::optional<std::vector<int>> DailyBonusUsedBags;
    int PayerTypeValue = 0;
    int PayerTypeUpdateTime = 0;
    int Offer = 0;
    int OfferEndTime = 0;
    std::optional<std::vector<int>> ShowingOffers;
    // Absent and empty are different states for these texts, and a reader has to handle both.
    std::optional<std::string> SelfName;
    std::optional<std::string> SelfAvatar;
    std::optional<std::string> FacebookId;
    std::optional<std::string> FacebookName;
    std::optional<std::string> FacebookAvatar;
    int Timestamp = 0;
    bool IsDefaultUserState = false;
    std::optional<std::map<int, int>> CompletedLevels;
    std::optional<std::map<int, std::vector<int>>> PlayedPatterns;
    int LoseBeforeBuyOffer = 0;
    bool JokerIntroShown = false;
    bool BombIntroShown = false;
    bool PoliceIntroShown = false;
    bool Onboarded = false;
    std::optional<std::vector<std::string>> CompletedTutorials;
    int LogLoss = 0;
    int LogLossPattern = 0;
    int LogLossExtraMoves = 0;
    int PureUsage = 0;
    int UsageTimer = 0;

    // The book of that school; none for Phisycal.
    BattleMagicBook* GetMagicBookByType(MagicSchool school);

    // Adding a member takes two edits, the declaration and this list; left out here, it is not
    // stored. Renaming one changes its key, so values saved under the old key no longer reach it.
    // That makes spellings such as InitalInfinityLivesSync part of the stored form.
    JSON_FIELDS(Stats, FireBook, EarthBook, AirBook, FirstActiveBook, SecondActiveBook, BattleActiveBook, Equipment,
                BookItemsCollection, Cheater, Cohort, CustomChain, Level, League, HealthValue, HealthUpdateTime,
                PromoHardCurrency, RealHardCurrency, MoneyBoxHardCurrency, InfinityLivesEndTime,
                InitalInfinityLivesSync, Moves, OpenedStarChests, Boosters, DailyBonusLastTime, LastLevelShowRateUs,
                ShowRateUsDialog, LastLoginTime, LastSaveTime, DailyBonusCurrentDay, DailyBonusCurentPoints,
                DailyBonusUsedBags, PayerTypeValue, PayerTypeUpdateTime, Offer, OfferEndTime, ShowingOffers, SelfName,
                SelfAvatar, FacebookId, FacebookName, FacebookAvatar, Timestamp, IsDefaultUserState, CompletedLevels,
                PlayedPatterns, LoseBeforeBuyOffer, JokerIntroShown, BombIntroShown, PoliceIntroShown, Onboarded,
                CompletedTutorials, LogLoss, LogLossPattern, LogLossExtraMoves, PureUsage, UsageTimer)
};

}  // namespace Tidewell
