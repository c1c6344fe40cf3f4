// The daily bonus's grants in the real lobby, on the game's own clock moved by the time service's answer:
// the streak over a week, the next bag and the start again, a missed day, the additional rewards at their
// thresholds, and what goes to the two analytics services.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "lobby/DailyBonus/DailyBonusSignals.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell {
namespace {

// In seconds, the unit of the server time and of DailyBonusTimeout.
constexpr int Day = 86400;
// A server day years away from the machine's clock.
constexpr int ServerStart = 1'900'000'000;

// Boosters are listed by name, one entry per piece: {"Bomb", "Bomb", "Joker"} means two bombs and
// one joker.
DailyBonus::Reward Reward(int coins, int lives, std::vector<std::string> boosters) {
    DailyBonus::Reward reward;
    reward.HardCurrency = coins;
    reward.InfinityLives = lives;
    reward.Boosters = std::move(boosters);
    return reward;
}

// Tests set the server's time, fire a take signal through the lobby's container, and compare the
// profile, the save count and the queued analytics rows with their values before. Enter must come
// first, since it fills the pointers and the row counts the other helpers use.
class DailyBonusGrants : public Testing::LobbyFixture {
protected:
    // Runs the lobby with the settings `edit` leaves; the queues keep their rows for the test to read.
    void Enter(std::function<void(ApplicationSettings&)> edit = {}) {
        Start([edit](Inject::Container& project) {
            // An empty function tests false, so a plain Enter() leaves the settings as they were
            // loaded.
            if (edit) edit(*project.Resolve<ApplicationSettings>());
        });
        ASSERT_TRUE(Loaded("Lobby"));
        // These three pointers are borrowed from the project container and must not be used after
        // it is gone.
        clock = Project().Resolve<IRealTime>().get();
        tallybird = Project().Resolve<Tallybird::TallybirdEvents>().get();
        tws = Project().Resolve<TWSAnalytics::TWSAnalyticsEvents>().get();
        // The casts to the common base give the braced list a single element type, which the loop
        // needs.
        for (Analytics::EventsQueue* queue :
             {static_cast<Analytics::EventsQueue*>(tallybird), static_cast<Analytics::EventsQueue*>(tws)}) {
            // Both limits lie far above what a test reaches in rows or in seconds, so no batch
            // goes out and the counts taken below stay valid as offsets.
            queue->SetMinCountToSend(1000);
            queue->SetSendIntevalSeconds(3600);
        }
        // Starting the lobby may queue transactions of its own; their number is remembered so that
        // the tests see only later ones.
        _queuedTallybird = Transactions(*tallybird).size();
        _queuedTws = Transactions(*tws).size();
    }

    // The server says it is `time` now; the game clock follows it from here.
    void ServerSays(int time) { clock->SetNetworkTime(time); }

    // The tests look at the profile straight after Fire without running a frame, so the whole
    // grant has to happen inside the call.
    void TakeDailyBonus() { Lobby().Resolve<Meta::TakeDailyBonusSignal>()->Fire(); }
    void TakeAdditional() { Lobby().Resolve<Meta::TakeAdditionalDailyBonusSignal>()->Fire(); }

    // Picks rows by the quoted word in their serialized text, in queue order, so events of other
    // kinds do not disturb the counts.
    static std::vector<std::string> Transactions(const Analytics::EventsQueue& queue) {
        std::vector<std::string> rows;
        for (const auto& row : queue.QueuedRows())
            if (row.SerializedDictionary.find("\"transaction\"") != std::string::npos)
                rows.push_back(row.SerializedDictionary);
        return rows;
    }
    // The transaction rows queued since Enter.
    std::vector<std::string> NewTallybird() const {
        // Skips the rows present at Enter and copies the rest; this relies on the queue only
        // growing during the test.
        auto rows = Transactions(*tallybird);
        return {rows.begin() + static_cast<std::ptrdiff_t>(_queuedTallybird), rows.end()};
    }
    std::vector<std::string> NewTws() const {
        auto rows = Transactions(*tws);
        return {rows.begin() + static_cast<std::ptrdiff_t>(_queuedTws), rows.end()};
    }

    IRealTime* clock = nullptr;
    Tallybird::TallybirdEvents* tallybird = nullptr;
    TWSAnalytics::TWSAnalyticsEvents* tws = nullptr;

private:
    // Counts of transaction rows, not of all queued rows, because they index into what
    // Transactions returns.
    std::size_t _queuedTallybird = 0;
    std::size_t _queuedTws = 0;
};

bool Has(const std::string& row, const std::string& part) { return row.find(part) != std::string::npos; }

TEST_F(DailyBonusGrants, AWeekOnTheServerClockUsesUpABagThenTheLastBagStartsAgainAndAMissedDayBreaksTheStreak) {
    Enter();
    const ApplicationSettings& settings = *Project().Resolve<ApplicationSettings>();
    ASSERT_EQ(settings.DailyBonuses.size(), 2u);
    const DailyBonus first = settings.DailyBonuses[0];
    const int timeout = settings.DailyBonusTimeout;
    // A timeout under a day makes the bonus due again at each daily step below; the later
    // three-day absence also relies on it.
    ASSERT_GT(timeout, 0);
    ASSERT_LT(timeout, Day);
    player->DailyBonusCurentPoints = -100;  // far from any threshold: the points alone are counted here

    for (int day = 0; day < DailyBonus::Days; ++day) {
        SCOPED_TRACE(day + 1);
        ServerSays(ServerStart + day * Day);
        player->TryBreakDailyBonus();
        ASSERT_TRUE(player->DailyBonusExist());
        ASSERT_EQ(player->GetDailyBonuses()->Id, first.Id);
        ASSERT_EQ(player->DailyBonusCurrentDay, day);
        const int coins = player->HardCurrency(), savesBefore = saveCount;
        const DailyBonus::Reward& reward = first.Rewards[static_cast<std::size_t>(day)];

        TakeDailyBonus();

        EXPECT_EQ(player->HardCurrency() - coins, reward.HardCurrency);
        EXPECT_EQ(saveCount - savesBefore, 1);
        // Each take adds one point, so the first leaves -99 and the seventh -93.
        EXPECT_EQ(player->DailyBonusCurentPoints, -100 + day + 1);
        // The streak keeps the server's time, not the machine's.
        EXPECT_NEAR(player->DailyBonusLastTime, ServerStart + day * Day, 2);
        EXPECT_GT(std::abs(static_cast<long long>(player->DailyBonusLastTime) - std::time(nullptr)), 365LL * Day);
        EXPECT_FALSE(player->DailyBonusExist()) << "one bonus a day";
    }
    // The seventh take closes the bag by itself: the day returns to 0 and the bag's id is noted as
    // used, with no call to TryBreakDailyBonus after it.
    EXPECT_EQ(player->DailyBonusCurrentDay, 0);
    EXPECT_EQ(player->DailyBonusUsedBags, (std::vector<int>{first.Id}));
    EXPECT_EQ(player->GetDailyBonuses()->Id, settings.DailyBonuses[1].Id);

    // Not yet a day later by the server: nothing is due yet, exactly at the timeout neither.
    const int last = ServerStart + 6 * Day;
    ServerSays(last + timeout - 60);
    EXPECT_FALSE(player->DailyBonusExist());
    // About 60 seconds remain; the bound of 50 leaves room for the clock running on during the
    // test.
    EXPECT_GT(player->GetTimeBeforeNextDailyBonus(), 50);

    // The second bag's week, then both bags are used and the first starts again.
    for (int day = 0; day < DailyBonus::Days; ++day) {
        ServerSays(last + (day + 1) * Day);
        ASSERT_TRUE(player->DailyBonusExist());
        TakeDailyBonus();
    }
    // Finishing the last unused bag empties the list rather than leaving both ids in it, and that
    // makes the first bag available again.
    EXPECT_TRUE(player->DailyBonusUsedBags.empty());
    EXPECT_EQ(player->GetDailyBonuses()->Id, first.Id);

    // Two days of the first bag, then three days away: the bag ends early and the next one begins.
    const int back = last + 8 * Day;
    ServerSays(back);
    TakeDailyBonus();
    ServerSays(back + Day);
    TakeDailyBonus();
    ASSERT_EQ(player->DailyBonusCurrentDay, 2);
    // The last take was at back + Day, so this is 60 seconds short of two timeouts after it.
    ServerSays(back + Day + 2 * timeout - 60);
    player->TryBreakDailyBonus();
    EXPECT_EQ(player->DailyBonusCurrentDay, 2) << "within two periods the streak holds";
    // Three days after the last take. The timeout is under a day, so two of them are under two
    // days and the streak must break.
    ServerSays(back + 4 * Day);
    player->TryBreakDailyBonus();
    EXPECT_EQ(player->DailyBonusCurrentDay, 0);
    // A bag cut short counts as used just like a finished one, although only two of its days were
    // taken.
    EXPECT_EQ(player->DailyBonusUsedBags, (std::vector<int>{first.Id}));
    EXPECT_EQ(player->GetDailyBonuses()->Id, settings.DailyBonuses[1].Id);
    // Breaking the streak adds no waiting time: the next bag's first day can be taken at once.
    EXPECT_TRUE(player->DailyBonusExist());
}

TEST_F(DailyBonusGrants, ATimeoutOfMoreThanHalfTheClocksRangeStillHoldsTheStreak) {
    // Twice this is 3,000,000,000, above the 2,147,483,647 a 32-bit int holds. A sum wrapped to a
    // negative number would look long past and break the streak, so the comparison needs a wider
    // type.
    Enter([](ApplicationSettings& settings) { settings.DailyBonusTimeout = 1'500'000'000; });
    ServerSays(ServerStart);
    TakeDailyBonus();
    ASSERT_EQ(player->DailyBonusCurrentDay, 1);
    // A year is 31,536,000 seconds, well within even a single timeout.
    ServerSays(ServerStart + 365 * Day);
    player->TryBreakDailyBonus();
    EXPECT_EQ(player->DailyBonusCurrentDay, 1) << "two timeouts are far beyond a year";
    EXPECT_TRUE(player->DailyBonusUsedBags.empty());
}

TEST_F(DailyBonusGrants, ADayOfLivesAndBoostersIsGrantedPerTypeAndReportedInOrder) {
    Enter([](ApplicationSettings& settings) {
        // Index 1 is the second day; the test sets DailyBonusCurrentDay to 1 below so that this
        // reward is the one paid.
        settings.DailyBonuses[0].Rewards[1] = Reward(30, 3600, {"Bomb", "Bomb", "Joker"});
    });
    ServerSays(ServerStart);
    player->DailyBonusCurrentDay = 1;
    // Ten minutes of endless lives are still running, so the reward's 3600 seconds must be added
    // to them: 600 + 3600 = 4200. Starting again from now would give only 3600.
    player->InfinityLivesEndTime = clock->Now() + 600;
    const int bombs = player->GetBoostersAmount(Game::BoosterType::Bomb);
    const int jokers = player->GetBoostersAmount(Game::BoosterType::Joker);
    std::vector<std::pair<Game::BoosterType, int>> updates;
    std::vector<int> coinUpdates;
    // Both connections are kept to the end of the test and, being declared later, are destroyed
    // before the vectors their callbacks write to.
    auto a = Lobby().Resolve<PlayerBoostersUpdateSignal>()->Subscribe(
        [&](Game::BoosterType type, int stock) { updates.emplace_back(type, stock); });
    auto b = Lobby().Resolve<HardCurrencyUpdateSignal>()->Subscribe([&](int total) { coinUpdates.push_back(total); });

    TakeDailyBonus();

    EXPECT_NEAR(player->InfinityLivesTime(), 4200, 1) << "the time left is extended";
    EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Bomb), bombs + 2);
    EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Joker), jokers + 1);
    // One coin update, carrying the new total and not the 30 coins added.
    EXPECT_EQ(coinUpdates, (std::vector<int>{player->HardCurrency()}));
    // Equal boosters are granted together: two bombs give a single update with the final stock,
    // not one update for each bomb.
    EXPECT_EQ(updates, (std::vector<std::pair<Game::BoosterType, int>>{{Game::BoosterType::Bomb, bombs + 2},
                                                                       {Game::BoosterType::Joker, jokers + 1}}));
    const auto rows = NewTallybird();
    ASSERT_EQ(rows.size(), 4u);
    const int bag = Project().Resolve<ApplicationSettings>()->DailyBonuses[0].Id;
    // Coins, lives, then bombs before jokers; the bag's id, then the day the take left for the boosters.
    const struct { int type, amount, refId; } expected[] = {{20, 30, bag}, {90, 3600, bag}, {4, 2, 2}, {5, 1, 2}};
    // The two bombs share one row with amount 2. The booster rows carry 2 as ref_id because the
    // take has already moved the day from 1 to 2 when they are written.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        EXPECT_TRUE(Has(rows[i], "\"type\":" + std::to_string(expected[i].type)));
        EXPECT_TRUE(Has(rows[i], "\"amount\":" + std::to_string(expected[i].amount)));
        // The comma belongs to the search text, so a longer number starting with 9 does not match.
        EXPECT_TRUE(Has(rows[i], "\"ref\":9,"));
        EXPECT_TRUE(Has(rows[i], "\"ref_id\":" + std::to_string(expected[i].refId)));
        EXPECT_TRUE(Has(rows[i], "\"debit\":1"));
        EXPECT_TRUE(Has(rows[i], "\"level_id\":4"));
    }
    const auto reports = NewTws();
    ASSERT_EQ(reports.size(), 4u);
    // The other service gets the same four grants in the same order, under names instead of type
    // numbers.
    const char* currencies[] = {"HARD", "BOOSTER_UNLIMITED_LIVES", "BOOSTER_BOMB", "BOOSTER_JOKER"};
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(reports[i]);
        EXPECT_TRUE(Has(reports[i], std::string("\"") + currencies[i] + "\""));
        EXPECT_TRUE(Has(reports[i], "\"daily_bonus_reward\""));
        EXPECT_TRUE(Has(reports[i], "\"reward\""));
    }
}

TEST_F(DailyBonusGrants, WithoutARewardForTheStoredDayNothingIsGrantedCountedOrSaved) {
    Enter();
    ServerSays(ServerStart);
    // 7 and 12 lie past the last day and -1 before the first, so the stored day has to be checked
    // at both ends before it picks a reward.
    for (int day : {7, 12, -1}) {
        SCOPED_TRACE(day);
        player->DailyBonusCurrentDay = day;
        const int coins = player->HardCurrency(), savesBefore = saveCount, points = player->DailyBonusCurentPoints;
        TakeDailyBonus();
        EXPECT_EQ(player->HardCurrency(), coins);
        EXPECT_EQ(player->DailyBonusCurentPoints, points);
        EXPECT_EQ(player->DailyBonusLastTime, 0) << "the streak stays";
        EXPECT_EQ(saveCount, savesBefore);
    }
    EXPECT_TRUE(NewTallybird().empty());
    EXPECT_TRUE(NewTws().empty());
}

TEST_F(DailyBonusGrants, TheAdditionalRewardsPayAtTheirThresholdsAndTheHighestStartsThePointsAgain) {
    Enter([](ApplicationSettings& settings) {
        // Thresholds and rewards pair up by index: 7 points pay the first reward, 14 the second
        // and 21 the third.
        settings.DailyBonusesAdditionalPoints = {7, 14, 21};
        settings.DailyBonusesAdditionals = {Reward(100, 0, {}), Reward(0, 1800, {"Joker"}),
                                            Reward(400, 0, {"Police", "Bomb", "Police"})};
    });
    // One row of the table: the points held before the take, what it should add, then the points,
    // saves and analytics rows it should leave. refId is the reward's index, and -1 where no row
    // is expected.
    struct Case {
        int points;
        int coins, lives, police, bombs, jokers;
        int pointsAfter, saves, events, refId;
    };
    for (const Case& c : {
             Case{7, 100, 0, 0, 0, 0, 7, 1, 1, 0}, Case{14, 0, 1800, 0, 0, 1, 14, 1, 2, 1},
             Case{21, 400, 0, 2, 1, 0, 0, 1, 3, 2},
             Case{9, 0, 0, 0, 0, 0, 9, 1, 0, -1},   // between thresholds: only the save
             Case{30, 0, 0, 0, 0, 0, 0, 1, 0, -1},  // past the highest: back to 0
         }) {
        SCOPED_TRACE(c.points);
        // Each case starts from its own points and no running lives; otherwise the 1800 seconds
        // won at 14 would still show in the case for 21.
        player->DailyBonusCurentPoints = c.points;
        player->InfinityLivesEndTime = 0;
        const int coins = player->HardCurrency(), savesBefore = saveCount;
        const int police = player->GetBoostersAmount(Game::BoosterType::Police);
        const int bombs = player->GetBoostersAmount(Game::BoosterType::Bomb);
        const int jokers = player->GetBoostersAmount(Game::BoosterType::Joker);
        // The queue keeps the rows of earlier cases, so each case measures only its own growth.
        const std::size_t rows = NewTallybird().size();

        TakeAdditional();

        EXPECT_EQ(player->HardCurrency() - coins, c.coins);
        EXPECT_NEAR(player->InfinityLivesTime(), c.lives, 1);
        EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Police) - police, c.police);
        EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Bomb) - bombs, c.bombs);
        EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Joker) - jokers, c.jokers);
        EXPECT_EQ(player->DailyBonusCurentPoints, c.pointsAfter);
        EXPECT_EQ(saveCount - savesBefore, c.saves);
        const auto added = NewTallybird();
        // One row per kind of reward: at 21 these are coins, police and bomb, three rows although
        // the reward lists three boosters besides the coins.
        ASSERT_EQ(added.size() - rows, static_cast<std::size_t>(c.events));
        // With no new rows the loop does not run, so the -1 in the table is never compared.
        for (std::size_t i = rows; i < added.size(); ++i) {
            EXPECT_TRUE(Has(added[i], "\"ref\":17,")) << added[i];
            EXPECT_TRUE(Has(added[i], "\"ref_id\":" + std::to_string(c.refId))) << added[i];
        }
    }
    EXPECT_TRUE(Has(NewTws().back(), "\"daily_bonus_additional_reward\""));
}

TEST_F(DailyBonusGrants, AThresholdWithoutItsRewardStopsBeforeTheResetAndTheSave) {
    Enter([](ApplicationSettings& settings) {
        // What the settings check refuses at start, should the list change under a running game.
        settings.DailyBonusesAdditionalPoints = {7, 14};
        settings.DailyBonusesAdditionals = {Reward(100, 0, {})};
    });
    // 14 is the highest threshold here, and its index 1 has no reward in a list of one. Had the
    // take gone on, the points would be 0 and a save counted; 14 and an unchanged count show that
    // it stopped first.
    player->DailyBonusCurentPoints = 14;
    const int coins = player->HardCurrency(), savesBefore = saveCount;
    TakeAdditional();
    EXPECT_EQ(player->HardCurrency(), coins);
    EXPECT_EQ(player->DailyBonusCurentPoints, 14);
    EXPECT_EQ(saveCount, savesBefore);
}

}  // namespace
}  // namespace Tidewell
