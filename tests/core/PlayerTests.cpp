/*
 * Pins down the rules of the player model with GoogleTest: regenerating lives, two-part hard
 * currency, payer status, daily bonuses, chests, boosters, stats and display text. Most tests
 * share a fixture that wires one player to a settings object and a hand-moved clock; a test writes
 * stored fields directly, moves time, then checks what the getters report. Several getters also
 * write back to the stored fields, so the order of expectations within a test matters. The later
 * tests need no player and exercise stat properties, stat copies and text formatting on their own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/Localization/T.h"
#include "core/Player/EquipmentInventoryItem.h"
#include "core/Player/InfinityLivesHelpers.h"
#include "core/Player/Player.h"
#include "core/Player/PlayerStats.h"
#include "core/Settings/ApplicationSettings.h"
#include "tests/core/ProfileClock.h"

namespace Tidewell {
namespace {

using Game::BoosterType;

// GoogleTest builds a new fixture for every test, so a test may change settings or the clock
// without affecting its neighbours.
class PlayerModel : public testing::Test {
protected:
    // The player member is already constructed when this body runs, so these values reach it only
    // through the settings object it shares with the fixture. Copying settings inside Player's
    // constructor would break these tests.
    PlayerModel() {
        settings.MaxHealth = 5;
        settings.HealthRepairTimeout = 1800;
        settings.PayerToAvgPayerTime = 1000;
        settings.DailyBonusTimeout = 86400;
        settings.MovesPerChest = 30;
        for (int coins : {1, 2, 3}) settings.MovesChestReward.emplace_back().HardCurrency = coins;
        for (int id : {10, 11}) settings.DailyBonuses.emplace_back().Id = id;
        settings.BoosterAccessLevels.push_back({"Bomb", 4});
        settings.BoosterAccessLevels.push_back({"Joker", 7});
        settings.DefaultLevelsChain = "main";
    }

    // Declaration order matters here: members are initialised top to bottom, and player is built
    // from settings and clock, so both must stay above it.
    ApplicationSettings settings;
    Testing::ProfileClock clock;
    Player player{settings, clock};
};

TEST_F(PlayerModel, LivesRegainOverTimeWithinZeroAndTheMaximum) {
    player.HealthValue = 2.5f;
    // With 1800 seconds per life, 900 seconds add 0.5, so 2.5 becomes 3.0. That is a whole life,
    // so nothing is left of the current one, and the two still missing up to 5 take 2 * 1800 =
    // 3600 seconds.
    player.HealthUpdateTime = clock.Now() - 900;
    EXPECT_FLOAT_EQ(player.Health(), 3.0f);
    EXPECT_EQ(player.GetHealthRepairTimeout(), 0);
    EXPECT_EQ(player.GetHealthFullRepairTime(), 3600);

    // Ten days would be worth 480 lives; the result is capped at MaxHealth. The negative stored
    // value below checks the other bound.
    player.HealthUpdateTime = clock.Now() - 10 * 86400;
    EXPECT_FLOAT_EQ(player.Health(), 5.0f);
    player.HealthValue = -3;
    player.HealthUpdateTime = clock.Now();
    EXPECT_FLOAT_EQ(player.Health(), 0.0f);
}

TEST_F(PlayerModel, AClockThatWentBackRestartsTheRegeneration) {
    player.HealthValue = 2;
    player.HealthUpdateTime = clock.Now() + 3600;
    EXPECT_FLOAT_EQ(player.Health(), 2.0f);
    // Health() itself moves the future stamp back to now, so this must come after the call above.
    // If the stamp stayed ahead, no lives would return until the clock caught up.
    EXPECT_EQ(player.HealthUpdateTime, clock.Now());
}

TEST_F(PlayerModel, UnlimitedLivesFreezeTheStoredLivesAndMakeLivesFree) {
    player.HealthValue = 1;
    player.HealthUpdateTime = clock.Now();
    player.SetInfinityLivesTime(600);
    EXPECT_FLOAT_EQ(player.HealthValue, 5.0f) << "the grant fills the lives first";
    const int stamped = player.HealthUpdateTime;
    clock.Advance(10);
    // While unlimited lives run, SetHealth changes neither the value nor the stamp, and TakeLife
    // succeeds without a charge.
    player.SetHealth(2);
    EXPECT_FLOAT_EQ(player.HealthValue, 5.0f);
    EXPECT_EQ(player.HealthUpdateTime, stamped);
    EXPECT_TRUE(player.TakeLife(false));
    EXPECT_FLOAT_EQ(player.HealthValue, 5.0f);
    EXPECT_EQ(player.InfinityLivesTime(), 590);
    // 610 seconds have now passed since the 600-second grant, so lives cost again: the full 5
    // drops to 4.
    clock.Advance(600);
    EXPECT_EQ(player.InfinityLivesTime(), 0);
    EXPECT_TRUE(player.TakeLife(false));
    EXPECT_FLOAT_EQ(player.Health(), 4.0f);
    // Half a life is less than the whole one TakeLife needs, so it refuses.
    player.SetHealth(0.5f);
    EXPECT_FALSE(player.TakeLife(false));
}

TEST_F(PlayerModel, HardCurrencyIsSpentFromThePromoPartFirst) {
    struct Case {
        int promo, real, amount;
        bool taken;
        int promoAfter, realAfter;
    };
    // Spending 30 from 20 promo and 50 real empties promo and takes the other 10 from real,
    // leaving 40. Spending 80 exceeds the total of 70, so it is refused and neither part changes.
    // The last row spends the exact total, which is allowed, and leaves both parts at zero for the
    // accrual check below.
    for (const Case c : {Case{20, 50, 30, true, 0, 40}, Case{20, 50, 80, false, 20, 50}, Case{20, 50, 15, true, 5, 50},
                         Case{0, 10, 10, true, 0, 0}}) {
        player.PromoHardCurrency = c.promo;
        player.RealHardCurrency = c.real;
        EXPECT_EQ(player.TakeHardCurrency(c.amount), c.taken) << c.amount;
        EXPECT_EQ(player.PromoHardCurrency, c.promoAfter) << c.amount;
        EXPECT_EQ(player.RealHardCurrency, c.realAfter) << c.amount;
    }
    player.AccrueHardCurrency(7);
    EXPECT_EQ(player.PromoHardCurrency, 7);
    EXPECT_EQ(player.HardCurrency(), 7);
}

TEST_F(PlayerModel, CurrencySumsStopAtTheStoredRangeInsteadOfWrapping) {
    constexpr int most = std::numeric_limits<int>::max();
    player.PromoHardCurrency = most;
    player.RealHardCurrency = 10;
    player.AccrueHardCurrency(19);  // a kill's reward
    EXPECT_EQ(player.PromoHardCurrency, most);
    EXPECT_EQ(player.HardCurrency(), most);
    player.RealHardCurrency = most;
    EXPECT_TRUE(player.TakeHardCurrency(most)) << "the sum of both parts is counted without wrapping";
    EXPECT_EQ(player.PromoHardCurrency, 0);
    EXPECT_EQ(player.RealHardCurrency, most);
    // The true sum is one above the int range. Promo gives its 1, real gives most - 1, and 1
    // remains.
    player.PromoHardCurrency = 1;
    EXPECT_TRUE(player.TakeHardCurrency(most));
    EXPECT_EQ(player.PromoHardCurrency, 0);
    EXPECT_EQ(player.RealHardCurrency, 1);
}

// Stored times may hold any int: the seconds between them and now are counted without overflowing.
TEST_F(PlayerModel, StoredTimesAtTheEndsOfTheirRangeNeitherWrapNorOverflow) {
    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    player.HealthValue = 0;
    player.HealthUpdateTime = least;
    EXPECT_FLOAT_EQ(player.Health(), 5.0f);
    // The distance from the lowest int to now does not fit in an int. Wrapped, it would turn
    // negative and look like a stamp in the future, which would reset the stamp.
    EXPECT_EQ(player.HealthUpdateTime, least) << "not a clock that went back";
    player.InfinityLivesEndTime = least;
    EXPECT_EQ(player.InfinityLivesTime(), 0);
    player.OfferEndTime = least;
    EXPECT_EQ(player.OfferTime(), 0);
    // OfferTime counts the seconds left until the end and OfferTimeout those since it; each is 0
    // on the other's side of the end, and an oversized distance stops at the int maximum.
    EXPECT_EQ(player.OfferTimeout(), most);
    player.OfferEndTime = most;
    EXPECT_EQ(player.OfferTime(), most - clock.Now());
    EXPECT_EQ(player.OfferTimeout(), 0);
    player.SetOfferTime(most);
    EXPECT_EQ(player.OfferEndTime, most);
    player.SetOfferTimeout(most);
    EXPECT_EQ(player.OfferEndTime, clock.Now() - most);
}

TEST_F(PlayerModel, PayerTypeRisesPromotesAndDecaysOnePeriodAtATime) {
    player.SetPayerType(PayerType::AvgPayer);
    // Setting AvgPayer a second time is what promotes the player to Payer.
    player.SetPayerType(PayerType::AvgPayer);
    EXPECT_EQ(player.PayerType(), PayerType::Payer);
    clock.Advance(300);
    // A lower type does not demote the player, but it still restarts the decay period.
    player.SetPayerType(PayerType::NonPayer);
    EXPECT_EQ(player.PayerTypeValue, PayerType::Payer);
    const int restarted = player.PayerTypeUpdateTime;
    EXPECT_EQ(restarted, clock.Now());
    // PayerType() applies the decay when read, so it has to run before the stamp is checked. The
    // stamp moves by one period of 1000 seconds, not to now, although 2500 have passed.
    clock.Advance(2500);
    EXPECT_EQ(player.PayerType(), PayerType::AvgPayer);
    EXPECT_EQ(player.PayerTypeUpdateTime, restarted + 1000);
    clock.Advance(100000);
    EXPECT_EQ(player.PayerType(), PayerType::AvgPayer) << "no decay below AvgPayer";
}

TEST_F(PlayerModel, TheSeventhDailyBonusUsesUpABagAndTheLastBagStartsAgain) {
    player.Level = 5;
    // TakeDailyBonus does not wait for the clock, so seven calls in a row finish a bag. The day
    // returns to 0 and bag 10 is recorded as used; once bag 11 is finished too, the record is
    // cleared and 10 comes up again.
    for (int day = 0; day < 7; ++day) player.TakeDailyBonus();
    EXPECT_EQ(player.DailyBonusCurrentDay, 0);
    EXPECT_EQ(player.DailyBonusUsedBags, (std::vector<int>{10}));
    EXPECT_EQ(player.GetDailyBonuses()->Id, 11);
    for (int day = 0; day < 7; ++day) player.TakeDailyBonus();
    EXPECT_TRUE(player.DailyBonusUsedBags.empty());
    EXPECT_EQ(player.GetDailyBonuses()->Id, 10);
    EXPECT_EQ(player.GetTimeBeforeNextDailyBonus(), 86400);
    EXPECT_FALSE(player.DailyBonusExist());

    player.TakeDailyBonus();
    // One second past two days breaks the streak. The bag begun just above counts as used even
    // though only one of its days was taken.
    clock.Advance(2 * 86400 + 1);
    player.TryBreakDailyBonus();
    EXPECT_EQ(player.DailyBonusCurrentDay, 0);
    EXPECT_EQ(player.DailyBonusUsedBags, (std::vector<int>{10}));
}

TEST_F(PlayerModel, MovesChestRewardsRepeatInACycle) {
    // At 30 moves per chest, 65 moves earn two chests and leave 5 towards the third. One is
    // opened, so one is waiting.
    player.Moves = 65;
    player.OpenedMovesChests = 1;
    EXPECT_EQ(player.GetCurrentMovesChestProgress(), 5);
    EXPECT_TRUE(player.MovesChestRewardExists());
    EXPECT_EQ(player.GetNextMovesChestReward().HardCurrency, 2);
    // Chests are numbered from 1, so with three rewards the fourth chest gives the first one
    // again.
    EXPECT_EQ(player.GetMovesChestReward(4).HardCurrency, 1);
    player.TakeMovesChestReward();
    EXPECT_FALSE(player.MovesChestRewardExists());
}

TEST_F(PlayerModel, BoostersNamesAndChain) {
    EXPECT_FALSE(player.TakeBoosters(BoosterType::Bomb, 1)) << "no entry";
    player.AccrueBoosters(BoosterType::Bomb, 2);
    EXPECT_FALSE(player.TakeBoosters(BoosterType::Bomb, 3));
    EXPECT_TRUE(player.TakeBoosters(BoosterType::Bomb, 2));
    EXPECT_EQ(player.GetBoostersAmount(BoosterType::Bomb), 0);
    EXPECT_EQ(player.GetBoosterAccessLevel(BoosterType::Joker), 7);
    // A booster missing from the access list has level 0 instead of raising an error.
    EXPECT_EQ(player.GetBoosterAccessLevel(BoosterType::Police), 0);
    player.Level = 5;
    EXPECT_TRUE(player.BoosterIsAvailable(BoosterType::Bomb));
    EXPECT_FALSE(player.BoosterIsAvailable(BoosterType::Joker));

    player.FacebookName = "Fb";
    EXPECT_EQ(player.Name(), "Fb");
    player.SocialProfile = SocialProfile{};
    player.SocialProfile->FirstName = "Social";
    EXPECT_EQ(player.Name(), "Social");
    EXPECT_EQ(player.Chain(), "main");
    player.CustomChain = "dev";
    EXPECT_EQ(player.Chain(), "dev");
}

TEST_F(PlayerModel, WelcomeBackComparesWithThePreviousRunsLastSave) {
    settings.WelcomeBackBonusLevelMin = 1;
    settings.WelcomeBackBonusTimeout = 3600;
    player.Level = 3;
    player.CurrentLoginTime = clock.Now();
    player.PreviousSaveTime = clock.Now() - 7200;
    // Measured from this stamp the absence would be zero; the 7200 seconds since the previous
    // run's save exceed the 3600 required.
    player.LastSaveTime = clock.Now();  // saved in this run already
    EXPECT_TRUE(player.WelcomeBackBonusExists());
    player.TakeWelcomeBackBonus();
    EXPECT_FALSE(player.WelcomeBackBonusExists());
}

TEST_F(PlayerModel, EquippedItemsAddToTheStats) {
    player.Stats.Armor.Value = 2;
    EquipmentInventoryItem ring;
    ring.IsEquipped = true;
    ring.Armor = 3;
    ring.CritChance = 0.5f;
    EquipmentInventoryItem spare;
    spare.Armor = 100;
    player.Equipment = {ring, spare};
    EXPECT_FLOAT_EQ(player.GetSummaryPlayerStats().Armor.Value, 5);
    EXPECT_FLOAT_EQ(player.GetEquipPlayerStats().Armor.Value, 3);
    EXPECT_FLOAT_EQ(player.GetEquipPlayerStats().CritChance.Value, 0.5f);
    // The summary adds equipment to a separate result, so the base stats must stay as they were;
    // otherwise repeated calls would pile the bonus up.
    EXPECT_FLOAT_EQ(player.Stats.Armor.Value, 2);
    EXPECT_EQ(player.GetMagicBookByType(MagicSchool::Earth), &player.EarthBookStats);
    EXPECT_EQ(player.GetMagicBookByType(MagicSchool::Phisycal), nullptr);
}

TEST(StatFloatProperty, CurvesPricesAndText) {
    StatFloatProperty p;
    p.UpgradeModifler = 2;
    p.ExponentModifler = 2;
    p.StartValue = 10;
    p.AdditiveValue = 1;
    // The expected values fit 10 + 2 * n^2 + 1 * n, where n counts both kinds of upgrade: 13 for n
    // = 1 and 20 for n = 2.
    p.Upgrade();
    EXPECT_FLOAT_EQ(p.Value, 13);
    p.BattleUpgrade();
    EXPECT_FLOAT_EQ(p.Value, 20);

    StatFloatProperty price;
    price.StartPrice = 50;
    price.UpgradePriceModifler = 3;
    price.ExponentPriceModifler = 1.5f;
    // Before any upgrade the price modifiers add nothing: a normal upgrade costs StartPrice and a
    // battle upgrade half of it.
    EXPECT_FLOAT_EQ(price.GetBattleUpgradePrice(), 25);
    EXPECT_FLOAT_EQ(price.GetUpgradePrice(), 50);

    struct Case {
        float value;
        bool percent;
        const char* text;
    };
    // Text keeps three significant digits and drops trailing zeros, so 99.96 rounds up to 100.
    for (const Case c : {Case{9.876f, false, "9.88"}, Case{12.34f, false, "12.3"}, Case{250, false, "250"},
                         Case{9.876f, true, "9.88%"}, Case{5, false, "5"}, Case{99.96f, false, "100"}}) {
        StatFloatProperty shown;
        shown.Value = c.value;
        shown.IsPercentValue = c.percent;
        EXPECT_EQ(shown.ToString(), c.text) << c.value;
    }
}

TEST(PlayerStatsCopy, ACopyOwnsItsResistsAndReachesOnlyItsOwnListeners) {
    PlayerStats source;
    source.Resists[Elements::Fire] = 0.25f;
    source.AttackRange.Value = 3;
    source.Type = MagicSchool::Fire;
    int sourceCalls = 0;
    auto sourceListener = source.AttackRangeUpgrade.Add([&] { ++sourceCalls; });
    PlayerStats copy(source);
    EXPECT_EQ(copy.Type, MagicSchool::Phisycal) << "a copy keeps the default type";
    EXPECT_FLOAT_EQ(copy.AttackRange.Value, 3);
    int copyCalls = 0;
    auto copyListener = copy.AttackRangeUpgrade.Add([&] { ++copyCalls; });

    copy.Resists[Elements::Fire] = 0.75f;
    EXPECT_FLOAT_EQ(source.Resists[Elements::Fire], 0.25f);
    // Upgrading a property raises an event on the stats object that owns it. A copy has to point
    // its properties at its own event, or this call would reach the source's listener.
    copy.AttackRange.Upgrade();
    EXPECT_EQ(copyCalls, 1);
    EXPECT_EQ(sourceCalls, 0);
    source.AttackRange.BattleUpgrade();
    EXPECT_EQ(sourceCalls, 1);
    EXPECT_EQ(copyCalls, 1);

    PlayerStats assigned;
    assigned = source;
    EXPECT_EQ(assigned.Type, MagicSchool::Fire) << "assignment takes the stored type over";
    int assignedCalls = 0;
    auto assignedListener = assigned.AttackRangeUpgrade.Add([&] { ++assignedCalls; });
    assigned.AttackRange.Upgrade();
    EXPECT_EQ(assignedCalls, 1);
    // Still 1 from the battle upgrade: assignment must not leave the new object's properties tied
    // to the source either.
    EXPECT_EQ(sourceCalls, 1);
    EXPECT_EQ(source.GetProperties().front(), &source.AttackDamage);
}

TEST(InventoryText, OnlyPositiveStatsAreListed) {
    Localization::T::Initialize(I18n::Catalog{});  // the English names, whatever catalog an earlier test left
    EquipmentInventoryItem item;
    item.Armor = 3;
    item.Health = -1;
    EXPECT_EQ(item.GetTextStats(), "Armor<pos=85%>3");
    item.DodgeChance = 0.25f;
    // Entries are joined by a line break with none at the end, and 0.25 is shown as 0.2, unlike
    // the three digits of StatFloatProperty.
    EXPECT_EQ(item.GetTextStats(), "Armor<pos=85%>3\nDodgeChance<pos=85%>0.2");
}

TEST(InfinityLivesText, SecondsMinutesAndHoursRoundUp) {
    EXPECT_EQ(InfinityLivesHelpers::TimeToString(59), "59s");
    // One second over a minute already counts as the next minute, and likewise for hours, so the
    // text never understates the time left.
    EXPECT_EQ(InfinityLivesHelpers::TimeToString(61), "2m");
    EXPECT_EQ(InfinityLivesHelpers::TimeToString(3601), "2h");
}

}  // namespace
}  // namespace Tidewell
