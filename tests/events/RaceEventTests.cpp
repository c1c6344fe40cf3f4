/*
 * Runs a race event on the events manager of the fixture, from its manifest entry to the taking of
 * its prize. SetUp prepares the settings, the backend's reply and the clock, but each test calls
 * Start itself, so that it can store earlier state first. Points are scored only after joining;
 * the last level of the range scores the seconds left and finishes the race, which makes the prize
 * available. Later tests cover prizes by rank, restoring and saving state, and a race that stays
 * gone once its prize is taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "board/Game.h"
#include "core/Levels/Level.h"
#include "events/EventSignals.h"
#include "events/Kinds/RaceEvent.h"
#include "events/Manager/TakeEventRewardCommand.h"
#include "events/Manager/TryStartRunnableEventCommand.h"
#include "tests/events/EventsFixture.h"

namespace Tidewell::Testing {
namespace {

// One race up to level 30, two hours long, on the events manager of the fixture; the clock stands an hour in.
constexpr int RaceId = 77;
// Matches the finish_time in the manifest, two hours after the start; the two have to change
// together.
constexpr int RaceEnd = Jan10 + 7200;

// maxLevel is the level whose win finishes the race.
std::string RaceManifest(int maxLevel = 30) {
    return R"({"status": 0, "time": 0, "data": [{"id": 77, "type": "race", "min_level": 1, "max_level": )" +
           std::to_string(maxLevel) +
           R"(, "start_time": "2027-01-10T00:00:00Z", "finish_time": "2027-01-10T02:00:00Z"}]})";
}

class RaceRules : public testing::Test, public EventsFixture {
protected:
    // Rank 1 earns 250 and ranks 2 to 3 earn 75; different sums let a test tell from the coins
    // which range was used.
    void SetUp() override {
        Events::RankEventsReward first;
        first.RankPositionStart = 1;
        first.RankPositionEnd = 1;
        first.HardCurrency = 250;
        first.Boosters = {"Joker", "Bomb"};
        Events::RankEventsReward others;
        others.RankPositionStart = 2;
        others.RankPositionEnd = 3;
        others.HardCurrency = 75;
        raceSettings->RewardsByRank = {first, others};
        backend.Reply(EventsBackend::Manifest, RaceManifest());
        // One hour in leaves 3600 seconds, which is both the remaining time and the score for
        // winning the last level.
        clock->Set(Jan10 + 3600);
    }
    // Binds the very object the test holds, so rewards set in SetUp reach the race and its
    // Settings can be compared by address.
    void BindMore(Inject::Container& c) override { c.BindInstance(raceSettings); }
    // Asks the manager each time, because the answer becomes null once the race is over or could
    // not be loaded. Tests check it before use.
    Events::RaceEvent* Race() { return manager->GetEvent<Events::RaceEvent>(); }
    void Join() {
        // A failed assertion here leaves only Join, not the test that called it.
        ASSERT_NE(Race(), nullptr);
        Race()->SetRunned(true);
    }
    // A won level as the level-moment command hands it over; `replay`: the level was won before.
    bool Win(int level, bool replay = false, Game::LevelType type = Game::LevelType::MainChain) {
        Game::Game game;
        // The level's id decides whether this win is the finish, so the game needs level data of
        // its own.
        game.LevelData = std::make_shared<Game::Level>();
        game.LevelData->Id = level;
        game.LevelType = type;
        game.Replay = replay;
        return Race()->ProcessLevelComplete(game, *player);
    }

    std::shared_ptr<Events::RaceEventSettings> raceSettings = std::make_shared<Events::RaceEventSettings>();
};

TEST_F(RaceRules, IsBuiltFromItsTypeKeyWithThePlayersRowOnItsTable) {
    Start();
    ASSERT_NE(Race(), nullptr);
    EXPECT_EQ(Race()->Type(), "race");
    EXPECT_EQ(&Race()->Settings, raceSettings.get());
    EXPECT_FALSE(Race()->Runned());
    EXPECT_FALSE(Race()->RaceStarted());
    // The player's own row is on the table before any win, which is why the rank is already 1.
    ASSERT_EQ(Race()->LeaderBoard.Size(), 1);
    EXPECT_TRUE(Race()->LeaderBoard.HasRecord("me"));
    EXPECT_EQ(Race()->UserRank(), 1);
    EXPECT_EQ(Race()->GetActiveStateRemainingTime(), std::chrono::seconds(3600));
    EXPECT_EQ(Race()->GetGiftSkin(), "blue");
    // Five seconds past the end the plain difference would be -5; the race reports zero instead.
    clock->Set(RaceEnd + 5);
    EXPECT_EQ(Race()->GetActiveStateRemainingTime(), std::chrono::seconds(0)) << "never below zero";
}

// The points of one won level, from a race that already scored 1 for its last level.
struct RaceWin {
    const char* name;
    // Applied after the opening win, so a case that has not joined still has a score of 1 that
    // must stay unchanged.
    bool joined;
    int level;
    bool replay;
    Game::LevelType type;
    bool stored;    // the hook asks for the race to be stored
    int points;     // added to the score
    // Stays at 1 when nothing is scored, since the opening win already set it.
    int lastScore;  // LastLevelScore afterwards
    bool finished;  // the race is over for the player
};

class RaceWins : public RaceRules, public testing::WithParamInterface<RaceWin> {};

TEST_P(RaceWins, ScoreByTheRulesOfTheRace) {
    const RaceWin& c = GetParam();
    Start();
    ASSERT_NE(Race(), nullptr);
    Race()->SetRunned(true);
    // Gives every case a score and a last score of 1; without it a replay would have no last score
    // to add again.
    ASSERT_TRUE(Win(11));
    ASSERT_EQ(Race()->UserScore, 1);
    Race()->SetRunned(c.joined);
    EXPECT_EQ(Win(c.level, c.replay, c.type), c.stored);
    // For the win of level 30 this is 1 + 3600 = 3601, as the clock has not moved since SetUp. A
    // replay of level 30 adds only the last score of 1 and does not finish the race.
    EXPECT_EQ(Race()->UserScore, 1 + c.points);
    EXPECT_EQ(Race()->LastLevelScore, c.lastScore);
    EXPECT_EQ(Race()->LeaderBoard.GetScore("me"), 1 + c.points) << "the table follows the score";
    EXPECT_EQ(Race()->RaceFinished(), c.finished);
    EXPECT_EQ(Race()->GetEventReward().has_value(), c.finished) << "the prize waits only at the finish";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaceWins,
    testing::Values(
        RaceWin{"FirstWin", true, 12, false, Game::LevelType::MainChain, true, 1, 1, false},
        RaceWin{"LastLevelScoresTheSecondsLeft", true, 30, false, Game::LevelType::MainChain, true, 3600, 3600, true},
        RaceWin{"ReplayAddsTheLastScoreAgain", true, 5, true, Game::LevelType::MainChain, true, 1, 1, false},
        RaceWin{"ReplayOfTheLastLevelIsNoFinish", true, 30, true, Game::LevelType::MainChain, true, 1, 1, false},
        RaceWin{"OtherLevelTypeScoresNothingButIsStored", true, 12, false, Game::LevelType::DayLevel, true, 0, 1,
                false},
        RaceWin{"NotJoinedChangesNothing", false, 12, false, Game::LevelType::MainChain, false, 0, 1, false}),
    [](const testing::TestParamInfo<RaceWin>& param) { return std::string(param.param.name); });

TEST_F(RaceRules, ALevelWonBeforeJoiningIsNotStored) {
    Start();
    ASSERT_NE(Race(), nullptr);
    // False tells the caller there is nothing to store, and neither score moves.
    EXPECT_FALSE(Win(12));
    EXPECT_EQ(Race()->UserScore, 0);
    EXPECT_EQ(Race()->LastLevelScore, 0);
}

// Ranks 1 to 3 have prizes; none beyond.
TEST_F(RaceRules, PrizesComeFromTheFirstRangeThatHoldsTheRank) {
    Start();
    ASSERT_NE(Race(), nullptr);
    // Indexed by rank. Rank 0 lies below the first range and rank 4 above the last, so both have
    // no prize, while 2 and 3 share one.
    const std::optional<int> expected[] = {std::nullopt, 250, 75, 75, std::nullopt};
    for (int rank = 0; rank <= 4; ++rank) {
        SCOPED_TRACE(rank);
        const std::optional<Events::EventReward> reward = Race()->GetEventRewardByRank(rank);
        ASSERT_EQ(reward.has_value(), expected[rank].has_value());
        if (reward) {
            EXPECT_EQ(reward->HardCurrency, *expected[rank]);
        }
    }
}

TEST_F(RaceRules, TheStateComesBackAfterARestartWithTheRowShowingThePoints) {
    // Has to be stored before Start, which is when the manager reads it. The keys left out here
    // are written as false by the later save.
    Store("game_event_77", R"({"was_started":true,"was_finished":false,"runned":true,"user_score":12})");
    Start();
    ASSERT_NE(Race(), nullptr);
    EXPECT_TRUE(Race()->Runned());
    EXPECT_EQ(Race()->UserScore, 12);
    EXPECT_EQ(Race()->LeaderBoard.GetScore("me"), 12);
    EXPECT_EQ(Race()->LastLevelScore, 0) << "kept in memory only";
    ASSERT_TRUE(Win(13));
    manager->SaveEvent(*Race());
    // The score is the restored 12 plus 1 for level 13. LastLevelScore has no key, so it is 0
    // after a restart.
    EXPECT_EQ(Stored("game_event_77"),
              R"({"was_started":true,"was_finished":false,"runned":true,"user_score":13,"race_finished":false,)"
              R"("rank_reward_recieved":false})");
}

TEST_F(RaceRules, StoredValuesOfTheWrongKindReadAsTheyShould) {
    // A flag that is no boolean reads false; a score that is no number leaves the race out of the run.
    Store("game_event_77", R"({"runned":1,"user_score":4})");
    Start();
    ASSERT_NE(Race(), nullptr);
    EXPECT_FALSE(Race()->Runned());
    EXPECT_EQ(Race()->UserScore, 4);
    // The first run ends before the stored text is replaced, so the second Start reads the new
    // one.
    Stop();
    Store("game_event_77", R"({"runned":true,"user_score":"many"})");
    Start();
    // Text in the score makes the load fail: the manager logs it once and carries on without the
    // race.
    EXPECT_EQ(Race(), nullptr);
    EXPECT_EQ(log.Count("Unable load event"), 1);
}

// The prize of the finish is taken once: the take ends the race, which never comes back.
TEST_F(RaceRules, ThePrizeOfTheFinishIsTakenOnceAndEndsTheRace) {
    Start();
    Join();
    // Level 30 ends the range, so this win finishes the race and makes the prize available.
    ASSERT_TRUE(Win(30));
    // A child of the fixture's container, so the command can reach what is bound there, such as
    // the player and the manager.
    auto lobby = std::make_unique<Inject::Container>(*container, "lobby");
    lobby->DeclareSignal<Events::RunnableEventStarted>();
    lobby->DeclareSignal<SavePlayerProfileSignal>();
    lobby->DeclareSignal<PlayerBoostersUpdateSignal>();
    lobby->DeclareSignal<HardCurrencyUpdateSignal>();
    lobby->BindSignal<Events::TakeEventRewardSignal>().ToCommand<Events::TakeEventRewardCommand>();
    lobby->Start();
    // Noted first, so the checks measure only what the take adds.
    const int hard = player->HardCurrency();
    // The signal names the event by its type. The player's row is alone on the table, so the rank
    // is 1 and the prize 250.
    lobby->Resolve<Events::TakeEventRewardSignal>()->Fire(&typeid(Events::RaceEvent));
    EXPECT_EQ(player->HardCurrency(), hard + 250);
    EXPECT_EQ(Race(), nullptr) << "the race is over";
    // The race is gone by now, so the second signal must add nothing.
    lobby->Resolve<Events::TakeEventRewardSignal>()->Fire(&typeid(Events::RaceEvent));
    EXPECT_EQ(player->HardCurrency(), hard + 250);
    // The child is taken down before the fixture starts again, so it does not outlast the
    // container it was built on.
    lobby->Dispose();
    lobby.reset();
    // The manifest still lists the race within its time, so only the stored state can keep it from
    // coming back.
    Start();
    EXPECT_EQ(Race(), nullptr) << "a finished race stays finished";
}

}  // namespace
}  // namespace Tidewell::Testing
