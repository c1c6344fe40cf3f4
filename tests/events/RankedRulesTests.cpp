/*
 * Checks the ranked tournament's rules on a hand-set clock, with no lobby and no backend. The
 * leaderboard and the reward's booster list are tested on their own first, and the rest runs
 * through a fixture holding one tournament. The tests move the clock between the tournament's
 * stages, write its public state directly and read back what it decides. The tournament reads the
 * fixture's settings, player and clock as they are at the time of a call, so a test may change
 * them after the tournament is built.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "events/EventReward.h"
#include "events/IEventsManager.h"
#include "events/Ranked/BaseRankedEvent.h"
#include "events/Ranked/EventLeaderBoard.h"
#include "events/StarTournamentEventSettings.h"
#include "platform/engine/Log.h"
#include "tests/core/ProfileClock.h"

namespace Tidewell::Testing {
namespace {

// A rank is one more than the number of rows with a higher score. The scores 50, 40, 40 and 10
// therefore give 1, 2, 2 and 4: three rows stand above the last one, so rank 3 is not given.
TEST(EventLeaderBoard, EqualScoresShareARankAndTheNextRankSkips) {
    Events::EventLeaderBoard board;
    board.Add("a", 40, "A", "");
    board.Add("b", 50, "B", "");
    board.Add("c", 10, "C", "");
    board.Add("d", 40, "D", "");
    EXPECT_EQ(board.GetUserRank("b"), 1);
    EXPECT_EQ(board.GetUserRank("a"), 2);
    EXPECT_EQ(board.GetUserRank("d"), 2);
    EXPECT_EQ(board.GetUserRank("c"), 4);
    const auto ranked = board.GetRecordsByRanks(3);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].UserId, "b");
    EXPECT_EQ(ranked[1].UserId, "a");  // ties keep their insertion order
    EXPECT_EQ(ranked[2].UserId, "d");
    // Ranking does not reorder the records themselves: the row added first is still first here,
    // although it ranks second.
    EXPECT_EQ(board.GetAllRecords()[0].UserId, "a");
    // A score change ranks again.
    board.IncreaseScore("c", 100);
    // 10 + 100 = 110, which passes the former leader's 50.
    EXPECT_EQ(board.GetUserRank("c"), 1);
    // Reading or setting the score of an unknown id throws and does not create a row, so a row has
    // to be added first.
    EXPECT_THROW(board.GetScore("nobody"), std::out_of_range);
    EXPECT_THROW(board.SetScore("nobody", 1), std::out_of_range);
    EXPECT_EQ(board.GetRecordsByRanks(-5).size(), 0u);
    board.Clear();
    EXPECT_EQ(board.Size(), 0);
}

TEST(EventRewardBoosters, BoostersKeepTheirOrderAndUnknownNamesAreLeftOut) {
    Engine::Log::SetConsole(false);
    Events::EventReward reward;
    // Names match by exact case, so the lower-case "joker" is the one left out. A repeated name is
    // kept, since it stands for a second booster.
    reward.Boosters = {"Bomb", "joker", "Joker", "Bomb"};
    EXPECT_EQ(reward.BoostersTypes(), (std::vector<Game::BoosterType>{Game::BoosterType::Bomb, Game::BoosterType::Joker,
                                                                      Game::BoosterType::Bomb}));
    // Set directly, the parsed form wins over the names.
    reward.SetBoostersTypes({Game::BoosterType::Police});
    EXPECT_EQ(reward.BoostersTypes(), (std::vector<Game::BoosterType>{Game::BoosterType::Police}));
}

// The tournament needs a manager to be built. This one stores nothing and finds no active event,
// so the tests drive the tournament directly.
class NoEvents final : public Events::IEventsManager {
public:
    void SaveEvent(Events::BaseGameEvent&) override {}

protected:
    Events::BaseGameEvent* FindActive(const std::type_info&) override { return nullptr; }
};

class RankedRules : public testing::Test {
protected:
    RankedRules() {
        Engine::Log::SetConsole(false);
        application.LeagueMin = 1;
        application.LeagueMax = 5;
        // Two separators make three groups. A level equal to the first separator still belongs to
        // the lower group: 10 is in group 1, 25 in group 2 and 31 in group 3.
        settings.GroupLevelSeparators = {10, 30};
        settings.QualificationScore = 10;
        settings.ConsolationPlace = 6;
        // Both ends of a range are included. Rank 3 falls in 2 to 5 and pays 100; rank 11 is past
        // the last range and gets the consolation reward of 1.
        for (auto [start, end, coins] : {std::tuple{1, 1, 300}, {2, 5, 100}, {6, 10, 50}}) {
            Events::RankEventsReward reward;
            reward.RankPositionStart = start;
            reward.RankPositionEnd = end;
            reward.HardCurrency = coins;
            settings.RewardsByRank.push_back(reward);
        }
        settings.ConsolationReward.HardCurrency = 1;
        player.Id = "me";
        Events::GameEventPrototype prototype;
        prototype.Id = 5;
        prototype.Type = "test_tournament";
        // Playing runs from 1000, processing from 2000 and rewarding from 3000. The clock starts
        // at 1500, in the playing stage.
        prototype.StartTime = 1000;
        prototype.ProcessingTime = 2000;
        prototype.RewardingTime = 3000;
        prototype.FinishTime = 4000;
        tournament = std::make_unique<Events::BaseRankedEvent>(events, player, clock, settings, application, prototype);
        // Gives the table the player's own row, which Place relies on.
        tournament->Initialize();
    }

    // A table where the player has the given rank among `rows` rows of distinct scores.
    void Place(int rank, int rows) {
        // Row i scores 1000 - i, and the player fills the gap left at its own rank. Place(3, 10)
        // gives 999, 998, then the player's 997, then 996 and so on.
        for (int i = 1; i <= rows; ++i)
            if (i != rank) tournament->LeaderBoard.Add("r" + std::to_string(i), 1000 - i, "", "");
        tournament->LeaderBoard.SetScore("me", 1000 - rank);
    }

    ApplicationSettings application;
    Events::StarTournamentEventSettings settings;
    ProfileClock clock{1500};
    Player player{application, clock};
    NoEvents events;
    // Declared last so that it is destroyed first, before the settings, clock, player and manager
    // it was built with.
    std::unique_ptr<Events::BaseRankedEvent> tournament;
};

TEST_F(RankedRules, GroupsByLevelRewardsByRankAndGiftSkins) {
    EXPECT_EQ(tournament->GetGroupByLevel(10), 1);
    EXPECT_EQ(tournament->GetGroupByLevel(25), 2);
    EXPECT_EQ(tournament->GetGroupByLevel(31), 3);
    EXPECT_EQ(tournament->GetEventRewardByRank(3).HardCurrency, 100);
    EXPECT_EQ(tournament->GetEventRewardByRank(11).HardCurrency, 1);
    struct Skin {
        int rank;
        const char* skin;
    };
    // Skins go by the exact rank, not by the reward range: ranks 2 to 5 share one reward but have
    // four different skins.
    for (const Skin& skin : {Skin{1, "red"}, Skin{2, "default"}, Skin{3, "green"}, Skin{4, "blue"}, Skin{5, "orange"},
                             Skin{6, "blue"}, Skin{9, "blue"}}) {
        // Clearing also removes the player's row. Without the second Initialize, SetScore in Place
        // would throw.
        tournament->LeaderBoard.Clear();
        tournament->Initialize();
        Place(skin.rank, 10);
        EXPECT_EQ(tournament->GetGiftSkin(), skin.skin) << skin.rank;
    }
}

TEST_F(RankedRules, PointsCountOnlyWhenStartedAndSetUpWhilePlaying) {
    Game::Game game;
    tournament->ProcessGameInit();
    tournament->LastLevelScore = 12;
    EXPECT_FALSE(tournament->ProcessLevelComplete(game, player));  // not started
    tournament->SetRunned(true);
    tournament->ProcessGameInit();
    tournament->LastLevelScore = 12;
    // Level 25 lies between the separators 10 and 30, so counting the points puts the player in
    // group 2.
    player.Level = 25;
    clock.Set(2500);  // set up while playing, won while processing: counts
    EXPECT_TRUE(tournament->ProcessLevelComplete(game, player));
    EXPECT_EQ(tournament->UserScore, 12);
    EXPECT_EQ(tournament->Group, 2);
    EXPECT_EQ(tournament->LeaderBoard.GetScore("me"), 12);
    tournament->ProcessGameInit();  // set up while processing: nothing
    tournament->LastLevelScore = 5;
    EXPECT_FALSE(tournament->ProcessLevelComplete(game, player));
    // The refused level adds nothing; had it counted, the total would be 17.
    EXPECT_EQ(tournament->UserScore, 12);
    // The qualification reward comes first; the rank reward waits for the reward stage's table.
    EXPECT_EQ(tournament->GetEventReward()->HardCurrency, 0);
    // Marks the qualification reward as taken, so the next question is about the rank reward.
    tournament->OnEventRewardTake();
    clock.Set(3500);
    EXPECT_FALSE(tournament->GetEventReward());
    EXPECT_TRUE(tournament->RankRewardWaitsForSync());
}

TEST_F(RankedRules, EndsWhenUnqualifiedAfterPlayingOrAnHourAfterTheRankReward) {
    EXPECT_TRUE(tournament->CanBeStarted());
    EXPECT_FALSE(tournament->MustBeFinished());
    // The boundary second already belongs to processing: a new start is refused, and a tournament
    // without enough points must end.
    clock.Set(2000);
    EXPECT_FALSE(tournament->CanBeStarted());
    EXPECT_TRUE(tournament->MustBeFinished());
    // Exactly the qualification score is enough to qualify.
    tournament->UserScore = 10;
    EXPECT_FALSE(tournament->MustBeFinished());
    tournament->RankRewardRecieved = true;
    tournament->RankRewardTime = 3000;
    // 3000 + 3600 = 6600. The full hour is still allowed, and the tournament ends one second
    // later.
    clock.Set(6600);
    EXPECT_FALSE(tournament->MustBeFinished());
    clock.Set(6601);
    EXPECT_TRUE(tournament->MustBeFinished());
}

TEST_F(RankedRules, LeagueMovesByRelativePlaceWithinItsBounds) {
    settings.LeagueThresholds = {0.3f, 0.7f};
    struct Move {
        int rank;
        int rows;
        int league;
        int expected;
    };
    // The relative place is (last rank - rank) / last rank. Rank 10 of 10 gives 0, below 0.3, and
    // moves down; rank 1 gives 0.9, above 0.7, and moves up; rank 5 gives 0.5 and stays. A player
    // alone in the table gets (1 - 1) / 1 = 0 and moves down. Leagues 1 and 5 are the bounds and
    // hold.
    for (const Move& move : {Move{10, 10, 3, 2}, Move{1, 10, 3, 4}, Move{5, 10, 3, 3}, Move{10, 10, 1, 1},
                             Move{1, 10, 5, 5}, Move{1, 1, 3, 2}}) {
        tournament->LeaderBoard.Clear();
        tournament->Initialize();
        Place(move.rank, move.rows);
        player.League = move.league;
        // Any time but zero counts as a table synchronised in this run; with zero the league would
        // stay.
        tournament->LastSyncTime = 1;
        tournament->FinishEvent();
        EXPECT_EQ(player.League, move.expected) << move.rank << "/" << move.rows;
    }
}

TEST_F(RankedRules, StateRoundTripsUnderItsKeys) {
    tournament->SetRunned(true);
    tournament->UserScore = 12;
    tournament->Group = 2;
    tournament->League = 4;
    tournament->RankRewardTime = 77;
    Events::EventStateDictionary state;
    tournament->ToDictionary(state);
    std::vector<std::string> keys;
    for (const auto& [key, value] : state) keys.push_back(key);
    // Spelling and order are both compared, since stored state is read back by these keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"was_started", "was_finished", "runned", "user_score",
                                              "qualification_reward_recieved", "rank_reward_recieved",
                                              "rank_reward_time", "group", "league"}));
    // Built from an empty prototype, so the values checked below can only come from the
    // dictionary.
    Events::BaseRankedEvent copy(events, player, clock, settings, application, Events::GameEventPrototype{});
    copy.FromDictionary(state);
    EXPECT_TRUE(copy.Runned());
    EXPECT_EQ(copy.UserScore, 12);
    EXPECT_EQ(copy.Group, 2);
    EXPECT_EQ(copy.League, 4);
    EXPECT_EQ(copy.RankRewardTime, 77);
    // A group that is not a number is an error here, not read as zero.
    state.Set("group", "two");
    EXPECT_THROW(copy.FromDictionary(state), std::runtime_error);
}

}  // namespace
}  // namespace Tidewell::Testing
