#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "events/Manager/EventsManager.h"
#include "events/Manager/EventsManagerInstaller.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/StarTournamentEvent.h"
#include "platform/engine/Files.h"
#include "platform/engine/Folders.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// The real game scene in front of a real events manager whose manifest (the cache file of an offline run) holds
// one star tournament in its playing stage, built by the game's own registration of the kinds.
class StarTournament : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        auto& project = *app->Project().GetContainer();
        const auto folders = project.Resolve<Engine::Folders>();
        ASSERT_TRUE(Engine::Files::WriteAtomic(
            folders->Data() / Events::NetworkManifestLoader::CacheFileName,
            R"({"Events": [{"Id": 7, "Type": "star_tournament", "StartTime": "2000-01-01T00:00:00Z",
                "ProcessingTime": "2037-12-01T00:00:00Z", "RewardingTime": "2037-12-10T00:00:00Z",
                "FinishTime": "2037-12-31T00:00:00Z"}]})"));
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
        for (int i = 0; i < 10 && manager->GetEvent<Events::StarTournamentEvent>() == nullptr; ++i)
            app->GetRuntime().RunFrames(1);
        tournament = manager->GetEvent<Events::StarTournamentEvent>();
        ASSERT_NE(tournament, nullptr);
        tournament->SetRunned(true);
    }
    void TearDown() override {
        tournament = nullptr;
        manager.reset();
        if (events) events->Dispose();
        events.reset();
        GameSceneFixture::TearDown();
    }
    // Plays the level in the game scene and wins it after `waves` waves (the stars of the win).
    void Win(const std::shared_ptr<Game::Level>& level, int waves) {
        Play(level);
        GameRecord().CurrentWaweNumber = waves;
        Fire<Game::CompleteLevelSignal>();
    }
    // Enters the level and plays it past its start.
    void Play(const std::shared_ptr<Game::Level>& level) {
        auto shared = manager;
        app->Project().LoadScene(Game::GameScene::Name, [level, shared](Inject::Container& c) {
            c.BindInstance(OptionsFor(level));
            c.BindInstanceAs<Events::IEventsManager>(shared);
        });
        app->GetRuntime().RunFrames(2);
        Run(0.6);
    }

    std::unique_ptr<Inject::Container> events;
    std::shared_ptr<Events::IEventsManager> manager;
    Events::StarTournamentEvent* tournament = nullptr;
};

TEST_F(StarTournament, IsBuiltFromItsTypeKey) {
    EXPECT_EQ(tournament->Type(), "star_tournament");
    EXPECT_EQ(&tournament->Settings,
              app->Project().GetContainer()->Resolve<Events::StarTournamentEventSettings>().get());
}

// Points of one win: the stars gained over the best the level held when it started, doubled on hard levels.
struct WinCase {
    const char* name;
    int storedStars;  // 0: never won
    bool hard;
    int wonStars;
    int points;
};

class StarTournamentWin : public StarTournament, public testing::WithParamInterface<WinCase> {};

TEST_P(StarTournamentWin, PaysTheStarsGainedDoubledOnHardLevels) {
    const WinCase& c = GetParam();
    auto level = MakeLevel(40);
    level->Hard = c.hard;
    player->Level = 50;  // an earlier level: the win does not raise the player's level
    if (c.storedStars > 0) player->CompletedLevels[40] = c.storedStars;
    Win(level, c.wonStars);
    ASSERT_NE(GameRecord().LevelResult, nullptr);
    ASSERT_EQ(GameRecord().LevelResult->Stars, c.wonStars);
    EXPECT_EQ(tournament->UserScore, c.points);
    EXPECT_EQ(tournament->LastLevelScore, c.points);
    EXPECT_EQ(player->CompletedLevels[40], std::max(c.storedStars, c.wonStars));
}

INSTANTIATE_TEST_SUITE_P(Wins, StarTournamentWin,
                         testing::Values(WinCase{"FirstWin", 0, false, 3, 3}, WinCase{"FirstWinHard", 0, true, 3, 6},
                                         WinCase{"ReplayWithMore", 1, false, 3, 2},
                                         WinCase{"ReplayWithMoreHard", 1, true, 3, 4},
                                         WinCase{"ReplayWithAsMany", 2, false, 2, 0},
                                         WinCase{"ReplayWithFewerHard", 3, true, 1, 0}),
                         [](const testing::TestParamInfo<WinCase>& param) { return std::string(param.param.name); });

TEST_F(StarTournament, OneResultPaysOnce) {
    player->Level = 30;
    Win(MakeLevel(12), 3);
    EXPECT_EQ(tournament->UserScore, 3);
    // The same result told again pays nothing more.
    (void)tournament->ProcessLevelComplete(GameRecord(), *player);
    EXPECT_EQ(tournament->UserScore, 3);
    EXPECT_EQ(tournament->LastLevelScore, 0);
}

TEST_F(StarTournament, AWinBeforeThePlayerStartedItCountsNothing) {
    tournament->SetRunned(false);
    Win(MakeLevel(13), 2);
    EXPECT_EQ(tournament->UserScore, 0);
}

TEST_F(StarTournament, ALossLeavesNoPointsToShow) {
    Play(MakeLevel(15));
    ASSERT_TRUE(tournament->TryToIncreaseScore(4));
    Fire<Game::LoseLevelSignal>();
    EXPECT_EQ(tournament->LastLevelScore, 0);
    EXPECT_EQ(tournament->UserScore, 0);
}

}  // namespace
}  // namespace Tidewell::Testing
