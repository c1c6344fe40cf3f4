/*
 * Runs the cascading award end to end: a manifest reply makes the events manager build the event,
 * signals start it and take its rewards, and levels reported by hand add chips. SetUp starts the
 * application, a test then calls LoadEvents with or without a manifest of its own, and
 * StartAndPlay has to come before Win for a level to count. Results are read from the event, the
 * player's balances, the preferences and the analytics queue. The last test needs no application
 * and checks the settings and award records alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "board/Game.h"
#include "core/Levels/Level.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "events/CascadingAwardsHelper.h"
#include "events/EventSignals.h"
#include "events/Kinds/CascadingAwardGameEvent.h"
#include "events/Manager/EventsManager.h"
#include "events/Manager/EventsManagerInstaller.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/Manager/TakeEventRewardCommand.h"
#include "events/Manager/TryStartRunnableEventCommand.h"
#include "online/Server.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"
#include "tests/core/TestApplication.h"
#include "tests/events/EventsBackend.h"
#include "tests/events/EventsFixture.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {
namespace {

// Builds one rung of the ladder. The target counts from zero within its own stage, not from the
// start of the ladder: with targets 10, 20 and 30, a level of 35 chips fills the first two and
// leaves 5 in the third.
Events::CascadingAwardStage Stage(int id, int target, std::vector<Events::CascadingAward> awards) {
    Events::CascadingAwardStage stage;
    stage.StageId = id;
    stage.ChipsCount = target;
    stage.Awards = std::move(awards);
    return stage;
}

// The whole application offline but for its backend client, talking to the loopback stand-in; a real events
// manager in a container of its own builds the cascading award of the stand-in's manifest over stages of 10, 20
// and 30 yellow boats; a lobby-like container binds the start and reward commands as the lobby does.
class CascadingAward : public testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        app = MakeApplication(data.Path(), Render::RenderTarget::Null);
        UseBarePreloadingScene(*app);
        app->Start();
        app->GetRuntime().RunFrames(6);
        auto& project = *app->Project().GetContainer();
        player = project.Resolve<Player>().get();
        player->Id = "me";
        project.Resolve<MobileServices::Server>()->Configure(backend.Url(), std::string(256, '0'));
        // Network state and clock are set by hand, so the result does not depend on the machine.
        // An hour past Jan10 lies inside the 10 to 15 January window of the manifests written out
        // below.
        project.Resolve<Engine::Device>()->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
        project.Resolve<IRealTime>()->SetNetworkTime(Jan10 + 3600);
        analytics = project.Resolve<TWSAnalytics::TWSAnalyticsEvents>().get();
        settings->RankedEventStages = {Stage(1, 10, {{50, "Coin"}}),
                                       Stage(2, 20, {{2, "Joker"}, {1, "Bomb"}, {3600, "EndlessLife"}}),
                                       Stage(3, 30, {{100, "Coin"}, {5, "Coin"}})};
    }
    void TearDown() override {
        // Released from the inside out: the event and manager, then the lobby container, then its
        // parent, the events container, whose own parent belongs to the application. The null
        // checks let this run when LoadEvents was not called or stopped halfway.
        cascade.reset();
        manager.reset();
        if (lobby) lobby->Dispose();
        lobby.reset();
        if (events) events->Dispose();
        events.reset();
        app.reset();
    }

    // The fixture's manifest, or the one given.
    void LoadEvents(const std::string& manifest = "") {
        if (manifest.empty()) backend.ReplyFixture(EventsBackend::Manifest, "cascade_manifest.json");
        else backend.Reply(EventsBackend::Manifest, manifest);
        auto& project = *app->Project().GetContainer();
        events = std::make_unique<Inject::Container>(project, "events");
        auto types = std::make_shared<Events::GameEventTypes>();
        Events::EventsManagerInstaller::RegisterEventTypes(*types);
        events->BindInstance(types);
        events->BindInstance(settings);
        events->Bind<Events::GameEventFactory>();
        events->BindInterfacesTo<Events::EventsManager, Events::IEventsManager>();
        events->Bind<Events::IEventsManifestLoader, Events::NetworkManifestLoader>();
        events->Bind<Events::IEventsRepository, Events::LocalEventsRepository>();
        events->Start();
        manager = std::static_pointer_cast<Events::EventsManager>(events->Resolve<Events::IEventsManager>());
        manager->Initialize();
        // The reply comes over a real loopback connection, so frames alone are not enough: Frame
        // also sleeps a millisecond to let it arrive. After 500 frames the loop gives up and the
        // assertion reports the failure instead of hanging.
        for (int i = 0; i < 500 && !manager->Loaded(); ++i) Frame();
        ASSERT_TRUE(manager->Loaded());
        // A child of the events container, so the commands bound here work on the manager loaded
        // above. Signals are declared and bound before Start.
        lobby = std::make_unique<Inject::Container>(*events, "lobby");
        lobby->DeclareSignal<Events::RunnableEventStarted>();
        lobby->BindSignal<Events::TakeEventRewardSignal>().ToCommand<Events::TakeEventRewardCommand>();
        lobby->BindSignal<Events::TryStartRunnableEventSignal>().ToCommand<Events::TryStartRunnableEventCommand>();
        lobby->Start();
        auto active = manager->GetAllActualEvents();
        ASSERT_EQ(active.size(), 1U);
        cascade = std::dynamic_pointer_cast<Events::CascadingAwardGameEvent>(active.front());
        ASSERT_TRUE(cascade);
    }
    void Frame() {
        app->GetRuntime().RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Opening the window starts it; a level then starts while it runs.
    void StartAndPlay() {
        lobby->Resolve<Events::TryStartRunnableEventSignal>()->Fire(&typeid(Events::CascadingAwardGameEvent));
        ASSERT_TRUE(cascade->Runned());
        // Sets FromLevelStarted, without which a later win is turned down.
        ASSERT_TRUE(cascade->ProcessGameStart(game));
    }
    // A won main-chain level that removed `yellow` yellow chips (and one red, which never counts).
    bool Win(int yellow, bool hard = false, Game::LevelType type = Game::LevelType::MainChain) {
        // The level is new and the chip list is reassigned, so chips of an earlier win are not
        // counted again. RemovedMarks stays as the test set it.
        game.LevelData = std::make_shared<Game::Level>();
        game.LevelData->Id = 14;
        game.LevelData->Hard = hard;
        game.LevelType = type;
        game.RemovedColors.assign(static_cast<std::size_t>(yellow), Game::ElementColor::Yellow);
        game.RemovedColors.push_back(Game::ElementColor::Red);
        // As the level-moment command does: a change is stored.
        const bool changed = cascade->ProcessLevelComplete(game, *player);
        if (changed) manager->SaveEvent(*cascade);
        return changed;
    }
    void Take() { lobby->Resolve<Events::TakeEventRewardSignal>()->Fire(&typeid(Events::CascadingAwardGameEvent)); }
    int Collects() const {
        int count = 0;
        for (const auto& row : analytics->QueuedRows())
            if (row.SerializedDictionary.find("collect_cascade_resource") != std::string::npos) ++count;
        return count;
    }
    std::string LastCollect() const {
        std::string last;
        for (const auto& row : analytics->QueuedRows())
            if (row.SerializedDictionary.find("collect_cascade_resource") != std::string::npos)
                last = row.SerializedDictionary;
        return last;
    }
    // The raw text under the key of event 501, the id the fixture manifest carries; an event with
    // another id is stored elsewhere. Tests compare the whole string, so the field order is part
    // of what they check.
    std::string Stored() { return app->Preferences().GetString(Events::LocalEventsRepository::GetKey(501)); }

    TestKit::TempFolder data{"cascade"};
    EventsBackend backend;
    std::unique_ptr<Application> app;
    Player* player = nullptr;
    TWSAnalytics::TWSAnalyticsEvents* analytics = nullptr;
    std::shared_ptr<Events::CascadingAwardEventSettings> settings =
        std::make_shared<Events::CascadingAwardEventSettings>();
    std::unique_ptr<Inject::Container> events;
    std::unique_ptr<Inject::Container> lobby;
    std::shared_ptr<Events::EventsManager> manager;
    std::shared_ptr<Events::CascadingAwardGameEvent> cascade;
    Game::Game game;
};

// A freshly loaded event stands at stage 1 with that stage's target of 10 but is not running:
// being within its dates is not enough, it waits for the start signal.
TEST_F(CascadingAward, TheManifestBuildsItWithItsResource) {
    LoadEvents();
    EXPECT_EQ(cascade->Resource(), 3);
    EXPECT_TRUE(cascade->IsColor());
    EXPECT_EQ(cascade->Color(), Game::ElementColor::Yellow);
    EXPECT_EQ(cascade->StageId, 1);
    EXPECT_EQ(cascade->MaxEementCount(), 10);
    EXPECT_FALSE(cascade->Runned());
    EXPECT_EQ(cascade->GetGiftSkin(), "red");
    // The return pin and the launch window look it up through the base.
    EXPECT_NE(dynamic_cast<Events::CascadingAwardEvent*>(cascade.get()), nullptr);
}

// One won level, then every reward due taken in turn: what each stage holds and what is carried on.
TEST_F(CascadingAward, WhatALevelBringsBeyondTheTargetCarriesIntoTheNextStages) {
    struct Case {
        const char* name;
        int before;  // collected in stage 1 before the level
        int yellow;
        bool hard;
        int collected;
        // How far stage 1 lies past its target: before + collected - 10. It is negative when the
        // level falls short, as in 2 + 3 - 10 = -5.
        int carried;             // after the level
        std::vector<int> after;  // stage 1, 2, ... counts once each due reward is taken, in order
        int stage;               // where it ends
        int finalCount;
    };
    // The last row traced: 70 chips fill the 10 of stage 1 and carry 60. The first take moves 20
    // of them into stage 2 and keeps 40, the second puts 30 into stage 3 and keeps 10, and the
    // third steps to stage 4, where the count stays 30. In the second row the hard flag turns 4
    // chips into 8, so 6 + 8 makes 14 and 4 carry.
    const std::vector<Case> cases = {
        {"short of the target", 2, 3, false, 3, -5, {}, 1, 5},
        {"hard level doubles and fills stage 1", 6, 4, true, 8, 4, {4}, 2, 4},
        {"exactly the target", 0, 10, false, 10, 0, {0}, 2, 0},
        {"one level fills two stages", 0, 35, false, 35, 25, {20, 5}, 3, 5},
        {"one level fills every stage", 0, 70, false, 70, 60, {20, 30, 30}, 4, 30},
    };
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the application within one test. The temporary folder and the backend are
        // fixture members and outlive the restart, so preferences written by the previous case are
        // still on disk.
        TearDown();
        SetUp();
        // An event of its own per case: the state stored by the last case is not this one's.
        LoadEvents(R"({"status": 0, "time": 1799539200, "data": [{"id": )" + std::to_string(600 + caseNumber++) +
                   R"(, "type": "awards_cascade", "start_time": "2027-01-10T00:00:00Z",
                   "finish_time": "2027-01-15T00:00:00Z", "data": {"resource_type": 3}}]})");
        StartAndPlay();
        // Puts chips into stage 1 without a level, so PrevElementCount has to return this number
        // after the win.
        cascade->AddChips(c.before);
        ASSERT_TRUE(Win(c.yellow, c.hard));
        EXPECT_EQ(cascade->PrevElementCount(), c.before);
        EXPECT_EQ(cascade->InGameChipCount(), c.collected);
        EXPECT_EQ(cascade->CarryOverElementCount(), c.carried);
        EXPECT_EQ(cascade->CurrentElementCount(), std::min(10, c.before + c.collected));
        for (const int count : c.after) {
            // Carried chips can complete the stage they flow into: of 35 chips, 20 fill stage 2,
            // and its reward is due at once with no further level.
            ASSERT_TRUE(cascade->GetEventReward().has_value());
            Take();
            if (cascade->StageId <= 3) {
                EXPECT_EQ(cascade->CurrentElementCount(), count);
            }
        }
        EXPECT_EQ(cascade->StageId, c.stage);
        EXPECT_EQ(cascade->CurrentElementCount(), c.finalCount);
        if (c.stage <= 3) {
            // The rows that end in stages 1 to 3 leave the stage unfilled, such as 5 of 30, so no
            // reward may be due here.
            EXPECT_EQ(cascade->GetEventReward().has_value(), c.finalCount >= cascade->MaxEementCount());
        }
    }
}

TEST_F(CascadingAward, EachRewardIsGrantedOnceAndTheLastEndsTheLadder) {
    LoadEvents();
    StartAndPlay();
    const int coins = player->HardCurrency();
    const int jokers = player->GetBoostersAmount(Game::BoosterType::Joker);
    const int bombs = player->GetBoostersAmount(Game::BoosterType::Bomb);
    const int lives = player->InfinityLivesTime();
    ASSERT_TRUE(Win(10));
    Take();
    Take();  // stage 2 holds nothing yet: nothing more is paid
    EXPECT_EQ(player->HardCurrency(), coins + 50);
    EXPECT_EQ(cascade->StageId, 2);

    cascade->EndStage();
    const std::optional<Events::EventReward> second = cascade->GetEventReward();
    ASSERT_TRUE(second);
    // A count of two becomes two list entries. The endless life award is not in this list; it is
    // granted as time, 3600 here.
    EXPECT_EQ(
        second->BoostersTypes(),
        (std::vector<Game::BoosterType>{Game::BoosterType::Joker, Game::BoosterType::Joker, Game::BoosterType::Bomb}));
    Take();
    EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Joker), jokers + 2);
    EXPECT_EQ(player->GetBoostersAmount(Game::BoosterType::Bomb), bombs + 1);
    EXPECT_EQ(player->InfinityLivesTime(), lives + 3600);

    // The last stage: two coin awards, the later one counts.
    cascade->EndStage();
    EXPECT_TRUE(cascade->IsLastStage());
    Take();
    EXPECT_EQ(player->HardCurrency(), coins + 50 + 5);
    // One past the last id marks a finished ladder: the event stops running and asks to be
    // finished, while the target still reads 30 from stage 3.
    EXPECT_EQ(cascade->StageId, 4);
    EXPECT_FALSE(cascade->Runned());
    EXPECT_TRUE(cascade->MustBeFinished());
    EXPECT_EQ(cascade->MaxEementCount(), 30);
    EXPECT_EQ(Stored(),
              R"({"Runned":false,"StageId":4,"CurrentChipCount":30,"FromLevelStarted":true,"WindowShown":false})");

    // Past the last stage the full count stays, but the ladder pays nothing more, even before the manager ends it.
    EXPECT_FALSE(cascade->GetEventReward().has_value());
    Take();
    EXPECT_EQ(player->HardCurrency(), coins + 55);
    // The clock has not moved since the event was loaded, so it is the finished ladder, not the
    // date, that ends it.
    manager->ActualizeEvents();
    EXPECT_TRUE(manager->GetAllActualEvents().empty());
}

// Three conditions are missing in turn: a started event, a level begun while it ran, and the main
// chain. The refused wins bring 5 yellow chips each, so a wrongly accepted one would show in the
// count or as a queued collect row.
TEST_F(CascadingAward, OnlyStartedMainChainLevelsBegunWhileItRanCount) {
    LoadEvents();
    // Not started yet: neither moment counts.
    EXPECT_FALSE(cascade->ProcessGameStart(game));
    EXPECT_FALSE(Win(5));
    lobby->Resolve<Events::TryStartRunnableEventSignal>()->Fire(&typeid(Events::CascadingAwardGameEvent));
    // Started, but the level began before: FromLevelStarted is still false.
    EXPECT_FALSE(Win(5));
    // From here the level counts as begun within the event, so the DayLevel win below can be
    // refused only for its type.
    ASSERT_TRUE(cascade->ProcessGameStart(game));
    EXPECT_FALSE(Win(5, false, Game::LevelType::DayLevel));
    EXPECT_EQ(cascade->CurrentElementCount(), 0);
    EXPECT_EQ(Collects(), 0);

    // An empty board (the shipped levels) still counts the level and reports it.
    EXPECT_TRUE(Win(0));
    EXPECT_EQ(cascade->CurrentElementCount(), 0);
    EXPECT_EQ(Collects(), 1);
    const std::string row = LastCollect();
    EXPECT_NE(row.find(R"("amount":0)"), std::string::npos) << row;
    EXPECT_NE(row.find(R"("currency":"CASCADE_RESOURCE")"), std::string::npos) << row;
    EXPECT_NE(row.find(R"("category":"awards_cascade")"), std::string::npos) << row;
    EXPECT_NE(row.find(R"("category_id":"501")"), std::string::npos) << row;
    EXPECT_NE(row.find(R"("level":14)"), std::string::npos) << row;
}

TEST_F(CascadingAward, MarksCountForEveryResourceThatIsNoColour) {
    LoadEvents(R"({"status": 0, "time": 1799539200, "data": [
        {"id": 501, "type": "awards_cascade", "start_time": "2027-01-10T00:00:00Z",
         "finish_time": "2027-01-15T00:00:00Z", "data": {"resource_type": 7}}]})");
    EXPECT_FALSE(cascade->IsColor());
    StartAndPlay();
    // Resource 7 is no colour, so the event takes the marks instead: 3 marks and 9 yellow chips
    // give 3.
    game.RemovedMarks = 3;
    EXPECT_TRUE(Win(9));  // the yellow chips do not count
    EXPECT_EQ(cascade->InGameChipCount(), 3);
    EXPECT_EQ(cascade->CurrentElementCount(), 3);
}

TEST_F(CascadingAward, TheStoredStateComesBackAndABadStageReadsAsTheFirst) {
    LoadEvents();
    StartAndPlay();
    ASSERT_TRUE(Win(7));
    const std::string stored = Stored();
    EXPECT_EQ(stored,
              R"({"Runned":true,"StageId":1,"CurrentChipCount":7,"FromLevelStarted":true,"WindowShown":false})");

    // The first text has an id below the first stage, the second has none; both load as stage 1
    // and keep Runned. FromLevelStarted was true after StartAndPlay, so reading false shows that a
    // missing field resets the value instead of leaving the old one.
    for (const char* text : {R"({"Runned":true,"StageId":0,"CurrentChipCount":4})", R"({"Runned":true})"}) {
        SCOPED_TRACE(text);
        Json::Value state;
        ASSERT_TRUE(Json::Read(text, state));
        cascade->FromDictionary(state.AsObject());
        EXPECT_EQ(cascade->StageId, 1);
        EXPECT_TRUE(cascade->Runned());
        EXPECT_FALSE(cascade->FromLevelStarted);
    }
}

TEST(CascadingAwardRecords, StagesClampAndAwardsReadTheirKindOnce) {
    Events::CascadingAwardEventSettings settings;
    settings.RankedEventStages = {Stage(1, 10, {{1, "Coin"}}), Stage(2, 20, {{1, "Bomb"}})};
    EXPECT_EQ(settings.GetMaxStageId(), 2);
    // Ids out of range are pulled to the nearest end: 0 gives stage 1, 9 gives stage 2.
    EXPECT_EQ(settings.GetStage(0)->ChipsCount, 10);
    EXPECT_EQ(settings.GetStage(9)->ChipsCount, 20);
    // Stages are found by StageId, not by position: with ids 1 and 5, asking for 2 gives null
    // although the list has a second entry. An empty ladder has nothing to clamp to and gives null
    // as well.
    settings.RankedEventStages[1].StageId = 5;  // a gap: no stage 2
    EXPECT_EQ(settings.GetStage(2), nullptr);
    EXPECT_EQ(Events::CascadingAwardEventSettings{}.GetStage(1), nullptr);

    Events::CascadingAward award{3, "Joker"};
    // The first Type call parses TypeString and keeps the result, so later edits of the text go
    // unnoticed. SetType changes the kind and rewrites the text with it.
    EXPECT_EQ(award.Type(), Events::CascadingAwardType::Joker);
    award.TypeString = "Bomb";  // kept from the first read
    EXPECT_EQ(award.Type(), Events::CascadingAwardType::Joker);
    award.SetType(Events::CascadingAwardType::EndlessLife);
    EXPECT_EQ(award.TypeString, "EndlessLife");
    // Coins are no booster, so the helper throws; callers have to sort out such kinds first.
    EXPECT_THROW(Events::CascadingAwardsHelper::GetBoosterType(Events::CascadingAwardType::Coin), std::out_of_range);
}

}  // namespace
}  // namespace Tidewell::Testing
