/*
 * Runs the tournament's synchronisation in a lobby against a backend with scripted replies. A pass
 * publishes the player's points, takes the group number from the reply, asks for that group's
 * table and merges it into the leaderboard. The tests load the events, qualify the player, script
 * the replies and then run a pass, judging it by the request bodies, the log and the tournament's
 * state. The same state then decides whether the rank reward is paid and whether the league moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/events/RankedFixture.h"

namespace Tidewell::Testing {
namespace {

class RankedSync : public RankedFixture {};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(RankedSync, PublishesThePointsAndMergesTheGroupsTable) {
    LoadEvents();
    Qualify();
    backend.ReplyFixture(EventsBackend::Publish, "publish.json");
    backend.ReplyFixture(EventsBackend::Table, "table.json");
    Sync();

    const auto published = backend.Bodies(EventsBackend::Publish);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(Has(published[0], R"("event_id":301)")) << published[0];
    // The result sent is the player's own total, which Qualify brought to 120.
    EXPECT_TRUE(Has(published[0], R"("result":120)")) << published[0];
    EXPECT_TRUE(Has(published[0], R"("name":"Me")")) << published[0];
    EXPECT_TRUE(Has(published[0], R"("group":2)")) << published[0];
    const auto table = backend.Bodies(EventsBackend::Table);
    ASSERT_EQ(table.size(), 1u);
    // The two numbers differ in origin: the group is the tournament's own, while group_num comes
    // from the publish reply. That is why the table can only be asked for second.
    EXPECT_TRUE(Has(table[0], R"("group":2)") && Has(table[0], R"("group_num":7)")) << table[0];

    // The player's own row takes the backend's points and keeps its name; a row without an id is left out.
    auto& board = tournament->LeaderBoard;
    EXPECT_EQ(board.Size(), 4);
    EXPECT_EQ(board.GetScore("me"), 130);
    // The merge updates the player's existing row in place, so it is still the first record and
    // there is no second "me".
    EXPECT_EQ(board.GetAllRecords()[0].Name, "Me");
    EXPECT_EQ(board.GetUserRank("rival_a"), 1);
    EXPECT_EQ(board.GetUserRank("me"), 2);
    EXPECT_EQ(board.GetUserRank("rival_b"), 3);
    // Equal scores share rank 3, so the last rank of this four-row table is 3. The league's
    // reckoning further down depends on that.
    EXPECT_EQ(board.GetUserRank("rival_c"), 3);
    // The backend's 130 goes into the table only; the player's own total is left at 120.
    EXPECT_EQ(tournament->UserScore, 120);
    EXPECT_EQ(tournament->Group, 2);
    EXPECT_EQ(log.Count("A row of the test_tournament table without a user id is left out"), 1);
    EXPECT_EQ(log.Count("Event test_tournament has been synchronized"), 1);
    // Listeners are told once for the whole pass, not once for each row.
    EXPECT_EQ(updateCount, 1);
    EXPECT_FALSE(tournament->SyncInProgress);
    // This pass ran in the playing stage, so it does not release the rank reward.
    EXPECT_FALSE(tournament->SyncedInRewarding);
    // The publish reply's time set the game clock.
    EXPECT_NEAR(clock->Now(), 1799560800, 5);
}

TEST_F(RankedSync, SendsAtMostEvery180SecondsUnlessTheStageChanged) {
    LoadEvents();
    Qualify();
    backend.ReplyFixture(EventsBackend::Publish, "publish.json");
    backend.ReplyFixture(EventsBackend::Table, "table.json");
    Sync();
    // Read after the pass, because the publish reply sets the clock. A time taken before it could
    // not be used to measure the 180 seconds.
    const int synced = clock->Now();
    MoveClockTo(synced + 179);
    Sync();
    EXPECT_EQ(backend.Bodies(EventsBackend::Publish).size(), 1u);
    // The limit itself is enough: 179 seconds is too early, 180 is not.
    MoveClockTo(synced + 180);
    Sync();
    EXPECT_EQ(backend.Bodies(EventsBackend::Publish).size(), 2u);
    // Ten seconds later, but the playing stage is over: sent at once.
    MoveClockTo(Jan10 + 2 * Day + 10);
    Sync();
    EXPECT_EQ(backend.Bodies(EventsBackend::Publish).size(), 3u);
    // A pass keeps the stage it was made in as well as its time, so that a later change of stage
    // can be noticed.
    EXPECT_EQ(tournament->LastSyncEventStage, Events::RankedEventStage::Processing);
}

TEST_F(RankedSync, NoConnectionSendsNothingAndLogsNothing) {
    LoadEvents();
    Qualify();
    app->Project().GetContainer()->Resolve<Engine::Device>()->ForceReachability(Engine::Reachability::NotReachable);
    // Drops what loading and qualifying logged, so the count below covers the pass alone.
    log.Clear();
    Sync();
    EXPECT_EQ(backend.Bodies(EventsBackend::Publish).size(), 0u);
    EXPECT_EQ(log.Count("event"), 0);
}

TEST_F(RankedSync, EachFailureEndsThePassAndTheNextPassTriesAgain) {
    LoadEvents();
    Qualify();
    backend.Reply(EventsBackend::Publish, "", 500);
    Sync();
    EXPECT_EQ(log.Count("Unable to publish test_tournament event result"), 1);
    // The flag has to fall on failure too, or the tournament would look busy and the next pass
    // could not send.
    EXPECT_FALSE(tournament->SyncInProgress);

    backend.ReplyFixture(EventsBackend::Publish, "publish_no_group_num.json");
    Sync();
    EXPECT_EQ(log.Count("Incorrect group num"), 1);
    // Without a group number there is no table to ask for, so the pass ends before the second
    // request.
    EXPECT_EQ(backend.Bodies(EventsBackend::Table).size(), 0u);

    backend.ReplyFixture(EventsBackend::Publish, "publish.json");
    // Here the request is answered, and the failure lies in the body: a status other than success
    // and no data.
    backend.Reply(EventsBackend::Table, R"({"status": 3, "time": 0, "data": null})");
    Sync();
    EXPECT_EQ(log.Count("Unable to fetch event result table"), 1);
    // The time is stored only when the table has arrived. After a failure it is still 0, so the
    // 180-second wait does not delay the next attempt.
    EXPECT_EQ(tournament->LastSyncTime, 0);

    backend.ReplyFixture(EventsBackend::Table, "table.json");
    Sync();
    EXPECT_NE(tournament->LastSyncTime, 0);
    // Four passes, one update: the three that failed announced nothing.
    EXPECT_EQ(updateCount, 1);
}

TEST_F(RankedSync, ASyncCutShortByLeavingTheLobbyLetsTheNextLobbySendAgain) {
    LoadEvents();
    Qualify();
    backend.ReplyFixture(EventsBackend::Publish, "publish.json");
    backend.ReplyFixture(EventsBackend::Table, "table.json");
    // Fired directly, with no frames run afterwards, so the pass is caught between its request and
    // the reply.
    lobby->Resolve<Events::SyncRankedEventsSignal>()->Fire();
    ASSERT_TRUE(tournament->SyncInProgress);  // waiting for the publish reply
    updates.Disconnect();
    lobby->Dispose();
    lobby.reset();
    // The tournament outlives the lobby. If the flag stayed up, the next lobby would find a pass
    // under way that nobody is going to finish.
    EXPECT_FALSE(tournament->SyncInProgress);
    EXPECT_EQ(tournament->LastSyncTime, 0);
}

TEST_F(RankedSync, AStartedUnqualifiedTournamentPastItsPlayingStageEndsAtTheNextCheck) {
    (void)app->Preferences().SetString("game_event_301", R"({"was_started":true,"runned":true,"user_score":40})");
    // A minute past the playing stage, with a stored score of 40 that is too low to qualify.
    MoveClockTo(Jan10 + 2 * Day + 60);
    LoadEvents();
    // Started before: the full check admits it without asking whether it may start, then its own rule ends it.
    ASSERT_TRUE(tournament);
    // Loading does not apply the ending rule, so the tournament is still active until the
    // manager's periodic check.
    EXPECT_TRUE(tournament->Active());
    manager->Advance(1.2f);  // a second of frames
    EXPECT_FALSE(tournament->Active());
    EXPECT_TRUE(tournament->WasFinished());
    EXPECT_EQ(log.Count("Game event has been deactivated: test_tournament"), 1);
    // It ended without a table of this run, so the league is left alone.
    EXPECT_EQ(player->League, 3);
}

TEST_F(RankedSync, ANewTournamentStartsOnlyWhilePlaying) {
    MoveClockTo(Jan10 + 2 * Day + 60);
    LoadEvents();
    // The time is the same as in the test before, but no stored state says it was started, so the
    // start rule applies and refuses it.
    EXPECT_FALSE(tournament);
    EXPECT_EQ(manager->GetAllEvents().size(), 1u);
}

TEST_F(RankedSync, AQualifiedTournamentWithoutAGroupIsNeverSent) {
    LoadEvents();
    Qualify();
    // Qualify sets a group, so it is taken away here. Zero means no group, and the pass stops
    // before anything is published.
    tournament->Group = 0;
    Sync();
    EXPECT_EQ(log.Count("Incorrect group"), 1);
    EXPECT_EQ(backend.Bodies(EventsBackend::Publish).size(), 0u);
    EXPECT_FALSE(tournament->SyncInProgress);
}

TEST_F(RankedSync, TheRankRewardWaitsForTheRewardStagesTable) {
    LoadEvents();
    Qualify();
    TakeReward();  // the qualification reward
    EXPECT_TRUE(tournament->QualificationRewardRecieved);
    // Read after the qualification reward, so any later difference is the rank reward alone.
    const int coins = player->HardCurrency();

    MoveClockTo(Jan10 + 3 * Day + 60);
    log.Clear();
    TakeReward();
    EXPECT_EQ(player->HardCurrency(), coins);
    EXPECT_FALSE(tournament->RankRewardRecieved);
    EXPECT_EQ(log.Count("The test_tournament reward waits for the table of the reward stage"), 1);

    // This reply carries a time in the reward stage. The plain publish reply would set the clock
    // back into the playing stage, and the pass would not count as one made while rewarding.
    backend.ReplyFixture(EventsBackend::Publish, "publish_rewarding.json");
    backend.ReplyFixture(EventsBackend::Table, "table.json");
    Sync();
    ASSERT_TRUE(tournament->SyncedInRewarding);
    const int bombs = player->GetBoostersAmount(Game::BoosterType::Bomb);
    TakeReward();
    // Rank 2 of the table: the 2-5 range.
    EXPECT_EQ(player->HardCurrency(), coins + 100);
    EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Bomb), bombs + 1);
    EXPECT_TRUE(tournament->RankRewardRecieved);
    // Never sent again after the reward stage's sync.
    Sync();
    // Still the one request from the pass above.
    EXPECT_EQ(backend.Bodies(EventsBackend::Publish).size(), 1u);
}

TEST_F(RankedSync, TheLeagueMovesByThePlaceOnlyAfterThisRunsTable) {
    LoadEvents();
    Qualify();
    // Finished without a table of this run: the league stays.
    manager->FinishEvent(*tournament);
    EXPECT_TRUE(tournament->WasFinished());
    EXPECT_EQ(player->League, 3);
    EXPECT_EQ(log.Count("The league stays after test_tournament 301: its table was not synchronised in this run"), 1);
}

TEST_F(RankedSync, TheLeagueMovesUpFromAHighPlace) {
    settings->LeagueThresholds = {0.3f, 0.6f};
    LoadEvents();
    Qualify();
    backend.ReplyFixture(EventsBackend::Publish, "publish.json");
    backend.ReplyFixture(EventsBackend::Table, "table.json");
    Sync();
    // First of the ranks 1, 2, 3, 3: (3 - 1) / 3 = 0.67 is past the upper threshold.
    tournament->LeaderBoard.SetScore("me", 500);
    // The divisor is the last rank, not the number of rows: the tie for third place makes it 3,
    // although the table has four rows.
    manager->FinishEvent(*tournament);
    EXPECT_EQ(player->League, 4);
}

TEST_F(RankedSync, BrokenLeagueThresholdsLeaveTheLeague) {
    // Moving the league takes two thresholds. With none, finishing the event logs the fault and
    // still completes; the table is synchronised first, so a missing table cannot be the reason
    // the league stays.
    settings->LeagueThresholds = {};
    LoadEvents();
    Qualify();
    backend.ReplyFixture(EventsBackend::Publish, "publish.json");
    backend.ReplyFixture(EventsBackend::Table, "table.json");
    Sync();
    manager->FinishEvent(*tournament);
    EXPECT_EQ(player->League, 3);
    EXPECT_EQ(log.Count("the settings give 0 league thresholds, 2 are needed"), 1);
}

}  // namespace
}  // namespace Tidewell::Testing
