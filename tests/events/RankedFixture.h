/*
 * Takes ranked-event tests through a tournament's life, from the manifest to the reward. SetUp
 * starts the application and fills the settings; LoadEvents then builds the containers, waits for
 * the manifest and picks the tournament. Qualify, Sync and TakeReward work on that lobby container
 * and tournament, so they have to come after it. Two counters record profile saves and event
 * updates on the way, and TearDown releases things from the innermost container outwards.
 */
#pragma once
// The whole application offline but for its backend client, which talks to the loopback stand-in; a real events
// manager in a container of its own builds a test tournament kind from the stand-in's manifest, and a
// lobby-like container binds the reward, start and sync commands as the lobby does. The game clock is set to
// the fixtures' dates and moved with the developer offset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "events/EventSignals.h"
#include "events/Kinds/UnlimitedMadnessEventStartedCommand.h"
#include "events/Manager/EventsManager.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/Manager/TakeEventRewardCommand.h"
#include "events/Manager/TryStartRunnableEventCommand.h"
#include "events/Ranked/BaseRankedEvent.h"
#include "events/Ranked/SyncRankedEventsCommand.h"
#include "events/StarTournamentEventSettings.h"
#include "online/Server.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "tests/core/TestApplication.h"
#include "tests/events/EventsBackend.h"
#include "tests/events/EventsFixture.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {

// A tournament kind for the tests: the base's rules over the settings the test gives.
class TestTournament final : public Events::BaseRankedEvent {
public:
    // LoadEvents registers the class under this key, so a manifest entry needs the same type to
    // become a TestTournament.
    static constexpr const char* EventType = "test_tournament";
    INJECT(TestTournament(Events::IEventsManager& manager, Player& player, IRealTime& realTime,
                          const Events::StarTournamentEventSettings& settings,
                          const ApplicationSettings& applicationSettings, Events::GameEventPrototype prototype))
        : BaseRankedEvent(manager, player, realTime, settings, applicationSettings, std::move(prototype)) {}
};

class RankedFixture : public testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        app = MakeApplication(data.Path(), Render::RenderTarget::Null);
        // Has to come before Start, which would otherwise load the usual preloading scene.
        UseBarePreloadingScene(*app);
        app->Start();
        app->GetRuntime().RunFrames(6);
        auto& project = *app->Project().GetContainer();
        clock = project.Resolve<IRealTime>().get();
        player = project.Resolve<Player>().get();
        // Qualify writes the score under this same id; if the two differ, the leaderboard entry is
        // no longer the player's.
        player->Id = "me";
        player->SelfName = "Me";
        player->Level = 25;
        player->League = 3;
        server = project.Resolve<MobileServices::Server>().get();
        server->Configure(backend.Url(), std::string(256, '0'));
        project.Resolve<Engine::Device>()->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
        clock->SetNetworkTime(Jan10 + 3600);
        settings->QualificationScore = 100;
        // The player's level 25 lies between the two separators, in line with the group 2 that
        // Qualify sets by hand.
        settings->GroupLevelSeparators = {10, 30};
        settings->LeagueThresholds = {0.3f, 0.7f};
        settings->ConsolationPlace = 10;
        settings->RewardForQualification.HardCurrency = 5;
        Events::RankEventsReward first;
        first.RankPositionStart = 1;
        first.RankPositionEnd = 1;
        first.HardCurrency = 300;
        Events::RankEventsReward others;
        others.RankPositionStart = 2;
        others.RankPositionEnd = 5;
        others.HardCurrency = 100;
        others.Boosters = {"Bomb"};
        // The entries cover rank 1 and ranks 2 to 5 without a gap or an overlap, and no entry
        // covers rank 6 and beyond. The amounts 300, 100, 5 and 1 all differ, so a test can tell
        // from the currency gained which reward was paid.
        settings->RewardsByRank = {first, others};
        settings->ConsolationReward.HardCurrency = 1;
        // Subscribed at the end, so saves made while the application starts are not counted.
        saves = project.Resolve<SavePlayerProfileSignal>()->Subscribe([this] { ++saveCount; });
    }
    // Subscriptions go first, then the shared pointers to objects the containers made, then the
    // lobby, its parent and the application that owns the project container. The null checks cover
    // a test that never called LoadEvents.
    void TearDown() override {
        updates.Disconnect();
        saves.Disconnect();
        tournament.reset();
        manager.reset();
        if (lobby) lobby->Dispose();
        lobby.reset();
        if (events) events->Dispose();
        events.reset();
        app.reset();
    }

    // Loads the manifest the stand-in answers and enters the lobby-like container.
    void LoadEvents(const std::string& manifestFixture = "ranked_manifest.json") {
        // The reply has to be in place before Initialize, further down, starts the loading.
        backend.ReplyFixture(EventsBackend::Manifest, manifestFixture);
        auto& project = *app->Project().GetContainer();
        events = std::make_unique<Inject::Container>(project, "events");
        auto types = std::make_shared<Events::GameEventTypes>();
        types->Register<TestTournament>(TestTournament::EventType);
        // Types and settings are bound as ready instances, so tests that want other settings
        // should change them before calling LoadEvents.
        events->BindInstance(types);
        events->BindInstance(settings);
        events->Bind<Events::GameEventFactory>();
        events->BindInterfacesTo<Events::EventsManager, Events::IEventsManager>();
        events->Bind<Events::IEventsManifestLoader, Events::NetworkManifestLoader>();
        events->Bind<Events::IEventsRepository, Events::LocalEventsRepository>();
        events->Start();
        // The static cast holds because the interface is bound to EventsManager a few lines above;
        // another binding there would break it.
        manager = std::static_pointer_cast<Events::EventsManager>(events->Resolve<Events::IEventsManager>());
        manager->Initialize();
        // The manifest arrives over loopback, so frames are run until it is in; after 500 of them
        // the assertion ends the wait with a failure.
        for (int i = 0; i < 500 && !manager->Loaded(); ++i) Frame();
        ASSERT_TRUE(manager->Loaded());
        // A child of the events container, so the commands bound here can reach the same manager,
        // and it has to be disposed before its parent.
        lobby = std::make_unique<Inject::Container>(*events, "lobby");
        lobby->DeclareSignal<Events::RunnableEventStarted>();
        lobby->DeclareSignal<Events::RankedEventUpdateSignal>();
        lobby->BindSignal<Events::TakeEventRewardSignal>().ToCommand<Events::TakeEventRewardCommand>();
        lobby->BindSignal<Events::TryStartRunnableEventSignal>().ToCommand<Events::TryStartRunnableEventCommand>();
        lobby->BindSignal<Events::SyncRankedEventsSignal>().ToCommand<Events::SyncRankedEventsCommand>();
        lobby->Start();
        updates = lobby->Resolve<Events::RankedEventUpdateSignal>()->Subscribe(
            [this](const std::shared_ptr<Events::BaseRankedEvent>&) { ++updateCount; });
        auto active = manager->GetAllActualEvents();
        // Takes the first current event only. The pointer stays null when none is current or the
        // first is of another kind, and Qualify checks for that.
        if (!active.empty()) tournament = std::dynamic_pointer_cast<TestTournament>(active.front());
    }

    // A started, qualified tournament in group 2.
    void Qualify() {
        ASSERT_TRUE(tournament);
        // Starts through the signal, so the lobby's own command does the joining.
        lobby->Resolve<Events::TryStartRunnableEventSignal>()->Fire(&typeid(TestTournament));
        ASSERT_TRUE(tournament->Runned());
        // 120 is above the qualification score of 100. The event and the leaderboard hold the
        // score separately, so both are set.
        tournament->UserScore = 120;
        tournament->LeaderBoard.SetScore("me", 120);
        tournament->Group = 2;
    }

    // One sync pass, run to its end.
    void Sync() {
        lobby->Resolve<Events::SyncRankedEventsSignal>()->Fire();
        // Waits for the pass and for pending requests, since either can outlast the other. It
        // gives up quietly after 500 frames, so tests have to check the outcome, and it needs a
        // loaded tournament.
        for (int i = 0; i < 500 && (tournament->SyncInProgress || server->PendingCount() > 0); ++i) Frame();
    }
    void TakeReward() { lobby->Resolve<Events::TakeEventRewardSignal>()->Fire(&typeid(TestTournament)); }
    // Shifts the offset by the distance to the target, so calls can follow one another and each
    // lands on its own time.
    void MoveClockTo(int time) { clock->SetOffset(clock->Offset() + (time - clock->Now())); }

    void Frame() {
        app->GetRuntime().RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    TestKit::TempFolder data{"ranked"};
    EventsBackend backend;
    std::unique_ptr<Application> app;
    IRealTime* clock = nullptr;
    Player* player = nullptr;
    MobileServices::Server* server = nullptr;
    std::shared_ptr<Events::StarTournamentEventSettings> settings =
        std::make_shared<Events::StarTournamentEventSettings>();
    std::unique_ptr<Inject::Container> events;
    std::unique_ptr<Inject::Container> lobby;
    std::shared_ptr<Events::EventsManager> manager;
    std::shared_ptr<TestTournament> tournament;
    LogRecorder log;
    int saveCount = 0;
    int updateCount = 0;
    Engine::Connection saves;
    Engine::Connection updates;
};

}  // namespace Tidewell::Testing
