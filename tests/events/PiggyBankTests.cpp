// The piggy bank's rules on its own: how won and lost levels fill and count, the cap, and the stored state.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "events/PiggyBankEvent.h"
#include "tests/core/ProfileClock.h"

namespace Tidewell::Testing {
namespace {

// The amounts expected below follow from these defaults: coins count double, the minimum is 100,
// the capacity 300, and the window is pushed at every third loss.
Events::PiggyBankEventSettings Settings(int factor = 2, int minimum = 100, int capacity = 300) {
    Events::PiggyBankEventSettings settings;
    settings.CurrencyRewardPerLevelMultiplier = factor;
    settings.MinHardCurrencyForReward = minimum;
    settings.MaxHardCurrencyForReward = capacity;
    settings.LossForAutoPush = 3;
    settings.StoreProductID = "seafable_moneybox";
    return settings;
}

// The bank gets a pointer to the player, so the player is declared first and outlives it.
class PiggyBank : public testing::Test {
protected:
    // A won level that paid `paid`.
    bool Win(int paid, bool replay = false) {
        // A new result makes each call a separate win. Calling ProcessLevelComplete again with the
        // same game is how a test reports one win twice.
        game.LevelResult = std::make_shared<Game::LevelResult>();
        game.LevelResult->Total = paid;
        game.Replay = replay;
        return bank.ProcessLevelComplete(game, player);
    }

    ApplicationSettings application;
    ProfileClock clock{1500};
    Player player{application, clock};
    Events::PiggyBankEvent bank{Settings(), &player};
    Game::Game game;
};

TEST_F(PiggyBank, WonLevelsFillTheBoxUpToItsCapacity) {
    struct Case {
        // reward is the payout times the factor, held between 0 and the capacity; lastReward is
        // the part that fitted. With 250 saved and 40 paid, the reward is 80, the room 50, and the
        // box ends at 300.
        int saved, paid, reward, lastReward, after;
        // True only when this win reaches a threshold: 60 to 110 passes the minimum, while 110 to
        // 150 passes nothing and 300 was already full.
        bool showWindow;
    };
    const Case cases[] = {
        {60, 25, 50, 50, 110, true},    // crosses the minimum
        {110, 20, 40, 40, 150, false},  // between the thresholds
        {250, 40, 80, 50, 300, true},   // reaches the capacity: only what fits
        {300, 10, 20, 0, 300, false},   // full: nothing more
        {0, 0, 0, 0, 0, false},
        {0, -5, 0, 0, 0, false},                                    // a broken payout takes nothing away
        {0, std::numeric_limits<int>::max(), 300, 300, 300, true},  // no overflow past the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("saved " + std::to_string(c.saved) + ", paid " + std::to_string(c.paid));
        player.MoneyBoxHardCurrency = c.saved;
        // Cleared so that a true left by the previous case cannot pass for this one's; the losses
        // start at 2 to show that even a win paying nothing resets them.
        bank.ShowWindow = false;
        bank.LossCounter = 2;
        EXPECT_TRUE(Win(c.paid));
        EXPECT_EQ(bank.Reward, c.reward);
        EXPECT_EQ(bank.LastReward, c.lastReward);
        EXPECT_EQ(player.MoneyBoxHardCurrency, c.after);
        EXPECT_EQ(bank.ShowWindow, c.showWindow);
        EXPECT_EQ(bank.LossCounter, 0);
        EXPECT_LE(player.MoneyBoxHardCurrency, 300);
        EXPECT_EQ(bank.IsFull(), c.after >= 300);
    }
}

TEST_F(PiggyBank, ABoxAboveALoweredCapacityKeepsItsCoinsButTakesNoMore) {
    // The room left is 300 - 450, below zero. It must count as none, or the win would take coins
    // out of the box.
    player.MoneyBoxHardCurrency = 450;
    EXPECT_TRUE(Win(30));
    EXPECT_EQ(player.MoneyBoxHardCurrency, 450);
    EXPECT_EQ(bank.LastReward, 0);
    EXPECT_TRUE(bank.IsFull());
}

TEST_F(PiggyBank, AReplayOrASecondReportOfOneWinAddsNothing) {
    player.MoneyBoxHardCurrency = 60;
    EXPECT_FALSE(Win(25, true));
    EXPECT_EQ(player.MoneyBoxHardCurrency, 60);
    EXPECT_TRUE(Win(25));
    // The game still holds the result just counted, so this report is refused and the box stays at
    // 60 + 50.
    EXPECT_FALSE(bank.ProcessLevelComplete(game, player));
    EXPECT_EQ(player.MoneyBoxHardCurrency, 110);
}

TEST_F(PiggyBank, TheLevelStartNotesTheAmountAndAWinBeforeTheStartClearsFromLevel) {
    player.MoneyBoxHardCurrency = 60;
    // False means nothing to store: the two values noted here are not among the keys the event
    // saves.
    EXPECT_FALSE(bank.ProcessGameStart(game));
    EXPECT_TRUE(bank.FromLevel);
    EXPECT_EQ(bank.PreLevelAmount, 60);
    // An event the player has not opened yet fills, but the lobby shows the box as it stands.
    Win(25);
    EXPECT_FALSE(bank.FromLevel);
    EXPECT_EQ(player.MoneyBoxHardCurrency, 110);

    bank.SetRunned(true);
    bank.ProcessGameStart(game);
    Win(10);
    EXPECT_TRUE(bank.FromLevel);
    // PreLevelAmount keeps the 110 from before the level although the win has raised the box to
    // 130, which gives the lobby an amount to count up from.
    EXPECT_EQ(bank.PreLevelAmount, 110);
}

TEST_F(PiggyBank, LossesCountOnlyOnceStartedAndFromTheMinimum) {
    player.MoneyBoxHardCurrency = 150;
    EXPECT_FALSE(bank.ProcessLevelLose(game));
    EXPECT_EQ(bank.LossCounter, 0);

    bank.SetRunned(true);
    // One coin below the minimum, the hook still returns true but leaves both the counter and
    // ShowWindow as they were.
    player.MoneyBoxHardCurrency = 99;
    bank.ShowWindow = true;
    EXPECT_TRUE(bank.ProcessLevelLose(game));
    EXPECT_EQ(bank.LossCounter, 0);
    EXPECT_TRUE(bank.ShowWindow);

    player.MoneyBoxHardCurrency = 100;
    // The losses left are 3 - LossCounter % 3, so counts 1, 2, 3 and 4 give 2, 1, 3 and 2. The
    // counter itself runs on and does not wrap.
    for (int expected : {2, 1, 3, 2}) {
        EXPECT_TRUE(bank.ProcessLevelLose(game));
        EXPECT_FALSE(bank.ShowWindow);
        EXPECT_EQ(bank.GetLooseCountForPushWindow(), expected) << bank.LossCounter;
    }
    EXPECT_EQ(bank.LossCounter, 4);
}

TEST_F(PiggyBank, CoinsToTheNextThreshold) {
    // Below the minimum the distance is to 100, above it to 300, so 150 leaves 150. Standing
    // exactly on a threshold gives 0, and so does a box above the capacity.
    for (auto [saved, left] : {std::pair{0, 100}, {100, 0}, {150, 150}, {300, 0}, {320, 0}}) {
        player.MoneyBoxHardCurrency = saved;
        EXPECT_EQ(bank.GetCrystalsCountForPushWindow(), left) << saved;
    }
    auto settings = Settings();
    settings.LossForAutoPush = 0;
    Events::PiggyBankEvent broken{settings, &player};
    EXPECT_EQ(broken.GetLooseCountForPushWindow(), 0);  // no division by a zero setting
}

TEST_F(PiggyBank, StoresRunnedAndLossesAndAResetKeepsTheBox) {
    bank.SetRunned(true);
    bank.LossCounter = 5;
    Events::EventStateDictionary data;
    bank.ToDictionary(data);
    std::vector<std::string> keys;
    for (const auto& [key, value] : data) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"was_started", "was_finished", "runned", "loss_counter"}));

    Events::PiggyBankEvent restored{Settings(), &player};
    restored.FromDictionary(data);
    EXPECT_TRUE(restored.Runned());
    EXPECT_EQ(restored.LossCounter, 5);

    // The two keys treat a wrong kind differently: runned falls back to false, while loss_counter
    // accepts a number such as 2.0 and throws on text.
    data.Set("runned", "yes");
    data.Set("loss_counter", 2.0);
    restored.FromDictionary(data);
    EXPECT_FALSE(restored.Runned());
    EXPECT_EQ(restored.LossCounter, 2);
    data.Set("loss_counter", "two");
    EXPECT_THROW(restored.FromDictionary(data), std::runtime_error);

    player.MoneyBoxHardCurrency = 250;
    Win(10);
    bank.ResetEventState();
    EXPECT_FALSE(bank.Runned());
    EXPECT_EQ(bank.LossCounter, 0);
    EXPECT_EQ(bank.LastReward, 0);
    EXPECT_EQ(bank.Reward, 0);
    EXPECT_FALSE(bank.ShowWindow);
    // The win added 20 to 250. The coins belong to the player and not to the event, so the reset
    // leaves them in place.
    EXPECT_EQ(player.MoneyBoxHardCurrency, 270);
}

}  // namespace
}  // namespace Tidewell::Testing
