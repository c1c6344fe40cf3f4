/*
 * Plays levels in the game scene and checks what a win, a loss, an unstarted tournament and a
 * repeated result leave in a score tournament's total, last-level score and leaderboard. SetUp
 * writes the manifest, builds an events container on top of the project's and keeps the manager it
 * yields. Play binds that same manager into each scene it loads, so scores add up from one level
 * to the next. A test feeds points while the level runs, and the level signals decide whether they
 * reach the total.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/GameSignals.h"
#include "events/Kinds/ScoreTournamentEvent.h"
#include "events/Manager/EventsManager.h"
#include "events/Manager/EventsManagerInstaller.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Folders.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// The real game scene in front of a real events manager whose manifest (the cache file of an offline run) holds
// one score tournament in its playing stage, built by the game's own registration of the kinds.
class ScoreTournament : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        auto& project = *app->Project().GetContainer();
        const auto folders = project.Resolve<Engine::Folders>();
        ASSERT_TRUE(Engine::Files::WriteAtomic(
            folders->Data() / Events::NetworkManifestLoader::CacheFileName,
            R"({"Events": [{"Id": 9, "Type": "score_tournament", "StartTime": "2000-01-01T00:00:00Z",
                "ProcessingTime": "2037-12-01T00:00:00Z", "RewardingTime": "2037-12-10T00:00:00Z",
                "FinishTime": "2037-12-31T00:00:00Z"}]})"));
        // The project's container is the parent, so what is not bound here, such as the
        // tournament's settings, comes from the project.
        events = std::make_unique<Inject::Container>(project, "events");
        auto types = std::make_shared<Events::GameEventTypes>();
        Events::EventsManagerInstaller::RegisterEventTypes(*types);
        events->BindInstance(types);
        events->Bind<Events::GameEventFactory>();
        events->BindInterfacesTo<Events::EventsManager, Events::IEventsManager>();
        events->Bind<Events::IEventsManifestLoader, Events::NetworkManifestLoader>();
        events->Bind<Events::IEventsRepository, Events::LocalEventsRepository>();
        events->Start();
        manager = events->Resolve<Events::IEventsManager>();
        manager->Initialize();
        // The event may not exist right after Initialize, so up to ten frames are run, stopping as
        // soon as it appears. If it never does, the assertion below ends the setup.
        for (int i = 0; i < 10 && manager->GetEvent<Events::ScoreTournamentEvent>() == nullptr; ++i)
            app->GetRuntime().RunFrames(1);
        tournament = manager->GetEvent<Events::ScoreTournamentEvent>();
        ASSERT_NE(tournament, nullptr);
        tournament->SetRunned(true);
    }
    // Runs also after a setup that stopped at a failed assertion, so the container may still be
    // null. The base class goes last, since the events container refers to the app's project
    // container.
    void TearDown() override {
        tournament = nullptr;
        manager.reset();
        if (events) events->Dispose();
        events.reset();
        GameSceneFixture::TearDown();
    }
    // Enters the level and plays it past its start.
    void Play(const std::shared_ptr<Game::Level>& level) {
        // A second Play in one test finds the previous level's scene still loaded; it is unloaded
        // and given two frames to go before the same name is loaded again.
        if (app->GetRuntime().Scenes().IsLoaded(Game::GameScene::Name)) {
            app->GetRuntime().Scenes().UnloadScene(Game::GameScene::Name);
            app->GetRuntime().RunFrames(2);
        }
        auto shared = manager;
        app->Project().LoadScene(Game::GameScene::Name, [level, shared](Inject::Container& c) {
            c.BindInstance(OptionsFor(level));
            c.BindInstanceAs<Events::IEventsManager>(shared);
        });
        app->GetRuntime().RunFrames(2);
        Run(0.6);
    }
    // Plays a level in which the tournament gathered `gathered` points (none: nothing feeds it), then wins it.
    void Win(int gathered) {
        Play(MakeLevel(12));
        // Points go in between the level's start and the win signal, which moves them into the
        // total. Win(40) followed by Win(15) gives a total of 55 and a last-level score of 15.
        if (gathered > 0) (void)tournament->TryToIncreaseScore(gathered);
        GameRecord().CurrentWaweNumber = 3;
        Fire<Game::CompleteLevelSignal>();
    }

    std::unique_ptr<Inject::Container> events;
    std::shared_ptr<Events::IEventsManager> manager;
    Events::ScoreTournamentEvent* tournament = nullptr;
};

TEST_F(ScoreTournament, IsBuiltFromItsTypeKeyWithItsOwnSettings) {
    EXPECT_EQ(tournament->Type(), "score_tournament");
    // Addresses are compared: the event must use the project's settings object itself, not an
    // equal copy.
    EXPECT_EQ(&tournament->Settings,
              app->Project().GetContainer()->Resolve<Events::ScoreTournamentEventSettings>().get());
}

TEST_F(ScoreTournament, AWonLevelAddsWhatThePlayGatheredAndTheLobbyStillSeesIt) {
    player->Level = 30;
    Win(40);
    EXPECT_EQ(tournament->UserScore, 40);
    EXPECT_EQ(tournament->LastLevelScore, 40) << "kept for the button's charging in the lobby";
    ASSERT_TRUE(tournament->LeaderBoard.HasRecord(player->Id));
    EXPECT_EQ(tournament->LeaderBoard.GetScore(player->Id), 40);
    Win(15);
    EXPECT_EQ(tournament->UserScore, 55);
    EXPECT_EQ(tournament->LastLevelScore, 15);
}

// Nothing in the game feeds the tournament by itself: a plain win counts, but for no points.
TEST_F(ScoreTournament, AWinThatGatheredNothingCountsForNoPoints) {
    player->Level = 30;
    Win(0);
    EXPECT_EQ(tournament->UserScore, 0);
    EXPECT_EQ(tournament->LastLevelScore, 0);
    EXPECT_TRUE(tournament->LeaderBoard.HasRecord(player->Id)) << "the player is in the table";
}

TEST_F(ScoreTournament, NothingCountsBeforeThePlayerStartedItNorForALostLevel) {
    player->Level = 30;
    tournament->SetRunned(false);
    Play(MakeLevel(12));
    EXPECT_FALSE(tournament->TryToIncreaseScore(25)) << "not started";
    GameRecord().CurrentWaweNumber = 3;
    Fire<Game::CompleteLevelSignal>();
    EXPECT_EQ(tournament->UserScore, 0);

    tournament->SetRunned(true);
    Play(MakeLevel(13));
    // The points are accepted this time, yet the lost level drops them and the total stays at 0.
    EXPECT_TRUE(tournament->TryToIncreaseScore(25));
    Fire<Game::LoseLevelSignal>();
    EXPECT_EQ(tournament->UserScore, 0);
    EXPECT_EQ(tournament->LastLevelScore, 0);
}

TEST_F(ScoreTournament, OneResultCountsOnce) {
    player->Level = 30;
    Win(20);
    ASSERT_EQ(tournament->UserScore, 20);
    // No scene was loaded since the win, so this is still that level's record. Reporting it again
    // leaves the total at 20 while the last-level score falls from 20 to 0.
    Game::Game& game = GameRecord();
    (void)tournament->ProcessLevelComplete(game, *player);
    EXPECT_EQ(tournament->UserScore, 20) << "the same win reported again";
    EXPECT_EQ(tournament->LastLevelScore, 0) << "and nothing more to show";
}

}  // namespace
}  // namespace Tidewell::Testing
