/*
 * Fires the signal that takes a location reward in a started lobby and compares the player, the
 * update signals, the analytics queues and the save count before and after. Results are measured
 * as differences, because the cases share one running lobby and its player. A second test checks
 * that a reward with an unknown booster name leaves all of the compared player values untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Meta/LocationUnlockReward.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "lobby/LobbySignals.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell {
namespace {

// Counts rows by searching their stored text for the quoted word, so other kinds of events in the
// queue do not disturb the result.
int Transactions(const Analytics::EventsQueue& queue) {
    int n = 0;
    for (const auto& row : queue.QueuedRows())
        if (row.SerializedDictionary.find("\"transaction\"") != std::string::npos) ++n;
    return n;
}

std::shared_ptr<const Meta::LocationUnlockReward> Reward(int coins, int lives, std::vector<std::string> boosters) {
    auto reward = std::make_shared<Meta::LocationUnlockReward>();
    reward->HardCurrency = coins;
    reward->InfinityLives = lives;
    reward->Boosters = std::move(boosters);
    return reward;
}

using Testing::LobbyFixture;

TEST_F(LobbyFixture, ALocationRewardIsGrantedReportedAndSaved) {
    Start();
    ASSERT_TRUE(Loaded("Lobby"));
    auto& tallybird = *Project().Resolve<Tallybird::TallybirdEvents>();
    auto& tws = *Project().Resolve<TWSAnalytics::TWSAnalyticsEvents>();
    for (Analytics::EventsQueue* queue :
         {static_cast<Analytics::EventsQueue*>(&tallybird), static_cast<Analytics::EventsQueue*>(&tws)}) {
        queue->SetMinCountToSend(1000);  // the rows stay queued where the test counts them
        queue->SetSendIntevalSeconds(3600);
    }
    struct Case {
        const char* what;
        std::shared_ptr<const Meta::LocationUnlockReward> reward;
        int coins, lives, bombs;  // granted
        int coinUpdates, boosterUpdates, events, saves;
    };
    // The lives column is the total time left afterwards, not the amount granted, while the other
    // columns are increases. The events column adds up both queues, so one reported item counts as
    // 2 and two bombs as 4.
    for (const Case& c : {
             // 600 seconds were left and 3600 are granted, which gives 4200. An empty reward
             // grants and reports nothing but still saves once, whereas a null reward does not
             // even save.
             Case{"lives on top of lives", Reward(0, 3600, {}), 0, 4200, 0, 0, 0, 2, 1},
             Case{"two bombs", Reward(0, 0, {"Bomb", "Bomb"}), 0, 600, 2, 0, 2, 4, 1},
             Case{"coins", Reward(40, 0, {}), 40, 600, 0, 1, 0, 2, 1},
             Case{"an empty reward", Reward(0, 0, {}), 0, 600, 0, 0, 0, 0, 1},
             Case{"none", nullptr, 0, 600, 0, 0, 0, 0, 0},
         }) {
        SCOPED_TRACE(c.what);
        auto& lobby = Lobby();
        // Reset for each case, so the expected time left does not depend on the lives granted by
        // the case before.
        player->InfinityLivesEndTime = Project().Resolve<IRealTime>()->Now() + 600;
        const int coins = player->HardCurrency(), bombs = player->GetBoostersAmount(Game::BoosterType::Bomb);
        const int events = Transactions(tallybird) + Transactions(tws), savesBefore = saveCount;
        int coinUpdates = 0, boosterUpdates = 0;
        auto a = lobby.Resolve<HardCurrencyUpdateSignal>()->Subscribe([&](int) { ++coinUpdates; });
        auto b =
            lobby.Resolve<PlayerBoostersUpdateSignal>()->Subscribe([&](Game::BoosterType, int) { ++boosterUpdates; });

        // The results are read straight after this call, so the reward must be granted while the
        // signal is being fired.
        lobby.Resolve<Meta::TakeLocationRewardSignal>()->Fire(c.reward, 2);

        EXPECT_EQ(player->HardCurrency() - coins, c.coins);
        EXPECT_NEAR(player->InfinityLivesTime(), c.lives, 1);  // the profile's clock is the wall clock
        EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Bomb) - bombs, c.bombs);
        EXPECT_EQ(coinUpdates, c.coinUpdates);
        EXPECT_EQ(boosterUpdates, c.boosterUpdates);
        EXPECT_EQ(Transactions(tallybird) + Transactions(tws) - events, c.events);
        EXPECT_EQ(saveCount - savesBefore, c.saves);
        // The lambdas refer to counters that live only for this round, so both are disconnected
        // before the round ends.
        a.Disconnect();
        b.Disconnect();
    }
}

// Delivered data with a wrong booster name is refused whole: no coins without the boosters, nothing saved.
TEST_F(LobbyFixture, ARewardNamingNoBoosterGrantsNothing) {
    Start();
    ASSERT_TRUE(Loaded("Lobby"));
    const int coins = player->HardCurrency(), bombs = player->GetBoostersAmount(Game::BoosterType::Bomb);
    const int savesBefore = saveCount;
    // The valid name stands first, so granting boosters one by one before checking the next name
    // would show up as an extra bomb.
    auto reward = Reward(40, 0, {"Bomb", "Rocket"});
    // The exception has to travel through the signal's Fire to the caller.
    EXPECT_THROW(Lobby().Resolve<Meta::TakeLocationRewardSignal>()->Fire(reward, 1), std::runtime_error);
    EXPECT_EQ(player->HardCurrency(), coins);
    EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Bomb), bombs);
    EXPECT_EQ(saveCount, savesBefore);
}

}  // namespace
}  // namespace Tidewell
