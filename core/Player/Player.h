#pragma once
// The one profile of the person playing, for the whole run. It holds no timers: lives, unlimited lives,
// offers, payer type and the daily bonus are worked out from stored Unix times and the game clock whenever
// they are read. The profile repository fills it at start; whoever changes it fires SavePlayerProfileSignal.
// Fields() lists what is stored. Main thread only.
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Game/BoosterType.h"
#include "core/Levels/LevelsManifest.h"
#include "core/Player/AirBookStats.h"
#include "core/Player/BookItem.h"
#include "core/Player/EarthBookStats.h"
#include "core/Player/EquipmentInventoryItem.h"
#include "core/Player/FireBookStats.h"
#include "core/Player/PayerType.h"
#include "core/Player/PlayerStats.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/DailyBonus.h"
#include "core/Settings/MovesChestReward.h"
#include "core/Social/SocialProfile.h"
#include "core/Time/IRealTime.h"
#include "platform/inject/Inject.h"
#include "platform/json/Bounded.h"
#include "platform/json/Reader.h"
#include "platform/json/Value.h"

namespace Tidewell {

class Player {
public:
    INJECT(Player(const ApplicationSettings& settings, IRealTime& realTime));
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    Tidewell::PlayerStats Stats;
    Tidewell::FireBookStats FireBookStats;
    Tidewell::EarthBookStats EarthBookStats;
    Tidewell::AirBookStats AirBookStats;
    // Each slot is one of the three books above, or none.
    BattleMagicBook* FirstActiveBook = nullptr;
    BattleMagicBook* SecondActiveBook = nullptr;
    BattleMagicBook* BattleActiveBook = nullptr;
    std::vector<EquipmentInventoryItem> Equipment;
    std::vector<BookItem> BookItemsCollection;
    std::string Id;
    bool New = false;
    bool Cheater = false;
    // Whether the loaded profile held Cheater; one that did not takes the developer panel's answer. Not stored.
    bool CheaterLoaded = false;
    int Cohort = 0;
    std::string CustomChain;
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
    int OpenedMovesChests = 0;
    std::map<Game::BoosterType, int> Boosters;
    int DailyBonusLastTime = 0;
    bool WelcomeBackBonusReceived = false;
    int LastLoginTime = 0;
    // Set to now by every save.
    int LastSaveTime = 0;
    // Set to now by every save as well; a backend copy of the profile and the device's are weighed by it.
    int Timestamp = 0;
    // The last save of the run before this one, as loaded; the welcome-back rule reads it. Not stored.
    int PreviousSaveTime = 0;
    int CurrentLoginTime = 0;
    int DailyBonusCurrentDay = 0;
    int DailyBonusCurentPoints = 0;
    std::vector<int> DailyBonusUsedBags;
    bool ShowRateUsDialog = false;
    int LastLevelShowRateUs = 0;
    bool CheatPanel = false;
    Tidewell::PayerType PayerTypeValue = Tidewell::PayerType::NonPayer;
    int PayerTypeUpdateTime = 0;
    int Offer = 0;
    int OfferEndTime = 0;
    std::vector<int> ShowingOffers;
    std::string SelfName;
    std::string SelfAvatar;
    std::string FacebookId;
    std::string FacebookName;
    std::string FacebookAvatar;
    bool DefaultStateLoaded = false;
    std::optional<Tidewell::SocialProfile> SocialProfile;
    std::map<int, int> CompletedLevels;
    std::map<int, std::vector<int>> PlayedPatterns;
    int LoseBeforeBuyOffer = 0;
    bool JokerIntroShown = false;
    bool BombIntroShown = false;
    bool PoliceIntroShown = false;
    bool Onboarded = false;
    std::vector<std::string> CompletedTutorials;
    int LogLoss = 0;
    int LogLossPattern = 0;
    int LogLossExtraMoves = 0;
    int PureUsage = 0;
    int UsageTimer = 0;
    bool UseAudioTool = false;
    // The stored profile was erased on purpose (the developer panel's resets, which then quit): no save may
    // write it back, the one at quit included. Not stored.
    bool ProfileErased = false;

    // Currency. Sums stop at the stored type's range rather than wrap.
    int HardCurrency() const;
    // False, changing nothing, when short; else the promo part first, then the real part.
    bool TakeHardCurrency(int amount);
    // Every grant, purchases included, goes to the promo part.
    void AccrueHardCurrency(int amount);

    // Lives. Reading folds in one life per HealthRepairTimeout since HealthUpdateTime, within 0..MaxHealth;
    // a clock that went back restarts the update time at now.
    float Health();
    // Ignored while unlimited lives run.
    void SetHealth(float value);
    bool HealthIsFull() { return Health() >= MaxHealth(); }
    void ResetHealthUpdateTime();
    int GetHealthRepairTimeout();
    int GetHealthFullRepairTime();
    // Without force, succeeds at no cost while unlimited lives run.
    bool TakeLife(bool force);
    // Adds that share of MaxHealth, up to MaxHealth; ignored while unlimited lives run.
    void BuyLives(float fraction);
    int InfinityLivesTime() const;
    // Fills the lives (unless unlimited lives already run), then unlimited lives end `seconds` from now.
    void SetInfinityLivesTime(int seconds);
    float MaxHealth() const;

    // Payer type: a Payer decays to AvgPayer one period after its last change.
    Tidewell::PayerType PayerType();
    void SetPayerType(Tidewell::PayerType value);

    // Offers.
    int OfferTime() const;
    void SetOfferTime(int seconds);
    int OfferTimeout() const;
    void SetOfferTimeout(int seconds);

    // Identity.
    std::string Chain() const;
    // The first non-empty of the self-chosen, the social and the Facebook name; empty when all are.
    std::string Name() const;
    std::string Avatar() const;
    bool FacebookConnected() const { return !FacebookId.empty(); }

    // Boosters.
    int GetBoostersAmount(Game::BoosterType type) const;
    void SetBoostersAmount(Game::BoosterType type, int amount) { Boosters[type] = amount; }
    bool TakeBoosters(Game::BoosterType type, int amount);
    void AccrueBoosters(Game::BoosterType type, int amount);
    // The level of the first settings entry naming that booster; 0 when none does.
    int GetBoosterAccessLevel(Game::BoosterType type) const;
    bool BoosterIsAvailable(Game::BoosterType type) const { return Level >= GetBoosterAccessLevel(type); }

    // Books and stats.
    BattleMagicBook* GetMagicBookByType(MagicSchool school);
    // A copy of Stats plus every equipped item.
    Tidewell::PlayerStats GetSummaryPlayerStats() const;
    // Empty stats plus every equipped item.
    Tidewell::PlayerStats GetEquipPlayerStats() const;

    // Daily bonus.
    bool DailyBonusExist() const;
    int GetTimeBeforeNextDailyBonus() const;
    // The first bag not yet used; none when every bag is.
    const DailyBonus* GetDailyBonuses() const;
    void TakeDailyBonus();
    void ResetDailyBonus();
    // A streak left for more than two periods starts again with the next bag.
    void TryBreakDailyBonus();

    // Welcome-back bonus and rate-us.
    bool WelcomeBackBonusExists() const;
    void TakeWelcomeBackBonus() { WelcomeBackBonusReceived = true; }
    bool RateUsDialogExist() const;

    // Moves chests; chest numbers count from 1 and the rewards repeat in a cycle.
    int GetCurrentMovesChestProgress() const;
    bool MovesChestRewardExists() const;
    const Tidewell::MovesChestReward& GetMovesChestReward(int chestNumber) const;
    int GetNextMovesChestId() const { return OpenedMovesChests + 1; }
    const Tidewell::MovesChestReward& GetNextMovesChestReward() const {
        return GetMovesChestReward(GetNextMovesChestId());
    }
    void TakeMovesChestReward() { ++OpenedMovesChests; }

    const ApplicationSettings& Settings() const { return _settings; }

    // The stored profile ("user_state"): every stored member under its key, in the order written. A key
    // differs from its member where the stored form kept an earlier name; a member not listed is not stored.
    template <class V>
    void Fields(V& v) {
        BookSlot first{*this, FirstActiveBook};
        BookSlot second{*this, SecondActiveBook};
        BookSlot battle{*this, BattleActiveBook};
        CheaterFlag cheater{*this};
        WrittenFalse isDefault{DefaultStateLoaded};
        // Numbers later arithmetic must not overflow: a level no chain reaches, a negative balance.
        Json::Bounded<int, std::numeric_limits<int>::min(), Game::LevelsManifest::MaxLevels + 1> level{Level};
        Balance promo{PromoHardCurrency};
        Balance real{RealHardCurrency};
        Balance moneyBox{MoneyBoxHardCurrency};
        Lives lives{HealthValue};
        v("Stats", Stats);
        v("FireBook", FireBookStats);
        v("EarthBook", EarthBookStats);
        v("AirBook", AirBookStats);
        v("FirstActiveBook", first);
        v("SecondActiveBook", second);
        v("BattleActiveBook", battle);
        v("Equipment", Equipment);
        v("BookItemsCollection", BookItemsCollection);
        v("Cheater", cheater);
        v("Cohort", Cohort);
        v("CustomChain", CustomChain);
        v("Level", level);
        v("League", League);
        v("HealthValue", lives);
        v("HealthUpdateTime", HealthUpdateTime);
        v("PromoHardCurrency", promo);
        v("RealHardCurrency", real);
        v("MoneyBoxHardCurrency", moneyBox);
        v("InfinityLivesEndTime", InfinityLivesEndTime);
        v("InitalInfinityLivesSync", InitalInfinityLivesSync);
        v("Moves", Moves);
        v("OpenedStarChests", OpenedMovesChests);
        v("Boosters", Boosters);
        v("DailyBonusLastTime", DailyBonusLastTime);
        v("LastLevelShowRateUs", LastLevelShowRateUs);
        v("ShowRateUsDialog", ShowRateUsDialog);
        v("LastLoginTime", LastLoginTime);
        v("LastSaveTime", LastSaveTime);
        v("DailyBonusCurrentDay", DailyBonusCurrentDay);
        v("DailyBonusCurentPoints", DailyBonusCurentPoints);
        v("DailyBonusUsedBags", DailyBonusUsedBags);
        v("PayerTypeValue", PayerTypeValue);
        v("PayerTypeUpdateTime", PayerTypeUpdateTime);
        v("Offer", Offer);
        v("OfferEndTime", OfferEndTime);
        v("ShowingOffers", ShowingOffers);
        v("SelfName", SelfName);
        v("SelfAvatar", SelfAvatar);
        v("FacebookId", FacebookId);
        v("FacebookName", FacebookName);
        v("FacebookAvatar", FacebookAvatar);
        v("Timestamp", Timestamp);
        v("IsDefaultUserState", isDefault);
        v("CompletedLevels", CompletedLevels);
        v("PlayedPatterns", PlayedPatterns);
        v("LoseBeforeBuyOffer", LoseBeforeBuyOffer);
        v("JokerIntroShown", JokerIntroShown);
        v("BombIntroShown", BombIntroShown);
        v("PoliceIntroShown", PoliceIntroShown);
        v("Onboarded", Onboarded);
        v("CompletedTutorials", CompletedTutorials);
        v("LogLoss", LogLoss);
        v("LogLossPattern", LogLossPattern);
        v("LogLossExtraMoves", LogLossExtraMoves);
        v("PureUsage", PureUsage);
        v("UsageTimer", UsageTimer);
    }

private:
    // The stored forms that differ from the members (Json::Adaptor). A book slot is stored as the whole book
    // it holds, or null; reading it, only the book's school counts.
    struct BookSlot {
        Player& player;
        BattleMagicBook*& slot;
        using Stored = std::optional<Json::Value>;
        Stored Save() const;
        void Load(Stored book);
    };
    // Stored always; a profile without it (or with null) leaves the flag to the developer panel.
    struct CheaterFlag {
        Player& player;
        using Stored = std::optional<bool>;
        Stored Save() const { return player.Cheater; }
        void Load(Stored flag) {
            player.Cheater = flag.value_or(false);
            player.CheaterLoaded = flag.has_value();
        }
    };
    using Balance = Json::Bounded<int, 0, std::numeric_limits<int>::max()>;
    // Lives beyond a float's range read as its largest value, so the lives rule caps them at MaxHealth.
    struct Lives {
        float& member;
        using Stored = float;
        Stored Save() const { return member; }
        void Load(Stored value) { member = value; }
        static void Read(Json::Reader& reader, float& value);
        friend void DecodeValue(Json::Reader& reader, Lives& lives) { Read(reader, lives.member); }
    };
    // Read into the member, always written false: only a new profile that was never saved is the default one.
    struct WrittenFalse {
        bool& member;
        using Stored = bool;
        Stored Save() const { return false; }
        void Load(Stored value) { member = value; }
    };

    int Now() const;
    // The streak starts again on the next bag; after the last bag, on the first.
    void UseUpCurrentBag();
    void AddEquipment(Tidewell::PlayerStats& stats) const;

    const ApplicationSettings& _settings;
    IRealTime& _realTime;
};

}  // namespace Tidewell
