/*
 * Checks that events hear of a level's start, win or loss once per result, and how that falls in
 * with the level's own commands and the profile saves. A probe event notes a line for each hook
 * and reports a change; the fixture builds a real events manager from a manifest of two probes and
 * hands it to the game scene. The tests fire level signals, then compare the noted moments, the
 * count of saves and the state text kept in the preferences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Settings/ApplicationSettings.h"
#include "events/BaseGameEvent.h"
#include "events/Manager/EventsManager.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Folders.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// A kind that notes each level moment with what the player looked like then, and says it changed.
class ProbeEvent final : public Events::BaseGameEvent {
public:
    INJECT(ProbeEvent(Events::IEventsManager& manager, Player& player, Events::GameEventPrototype prototype))
        : BaseGameEvent(&manager, std::move(prototype)), _player(player) {}

    bool ProcessGameInit() override { return Note("init"); }
    bool ProcessGameStart(Game::Game& game) override {
        (void)game;
        return Note("start");
    }
    bool ProcessLevelComplete(Game::Game& game, Player& player) override {
        (void)game;
        // Reads the counter at the moment of the hook, so a test can tell which saves came before
        // it. It stays at -1 when no counter was attached.
        savesAtWin = saves != nullptr ? *saves : -1;
        return Note("complete at level " + std::to_string(player.Level));
    }
    bool ProcessLevelLose(Game::Game& game) override {
        (void)game;
        return Note("lose at level " + std::to_string(_player.Level));
    }
    // Adds the number of moments to the base state, so the stored text tells how many hooks had
    // run when it was written: init, start and one result give "moments":3.
    void ToDictionary(Events::EventStateDictionary& data) const override {
        BaseGameEvent::ToDictionary(data);
        Events::EventState::Add(data, "moments", static_cast<int>(moments.size()));
    }

    std::vector<std::string> moments;
    const int* saves = nullptr;  // the test's count of profile saves
    int savesAtWin = -1;

private:
    bool Note(std::string moment) {
        moments.push_back(std::move(moment));
        return true;
    }
    // Held by reference because ProcessLevelLose is given no player; the player must outlive the
    // probe.
    Player& _player;
};

// The real game scene with a real events manager in front of the project's: its manifest (the cache file of an
// offline run) holds two probes.
class LevelMoments : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        auto& project = *app->Project().GetContainer();
        const auto folders = project.Resolve<Engine::Folders>();
        const std::string window = R"("StartTime": "2000-01-01T00:00:00Z", "FinishTime": "2037-12-31T00:00:00Z")";
        // Has to be on disk before Initialize below sets off the load. The window from 2000 to
        // 2037 makes both events current on any run date inside it.
        ASSERT_TRUE(Engine::Files::WriteAtomic(folders->Data() / Events::NetworkManifestLoader::CacheFileName,
                                               R"({"Events": [{"Id": 1, "Type": "probe", )" + window +
                                                   R"(}, {"Id": 2, "Type": "other_probe", )" + window + "}]}"));
        events = std::make_unique<Inject::Container>(project, "events");
        auto types = std::make_shared<Events::GameEventTypes>();
        // Two type names share one class, so the two manifest entries become two separate probes,
        // and the tests can see that every event is told, not just the first.
        types->Register<ProbeEvent>("probe");
        types->Register<ProbeEvent>("other_probe");
        events->BindInstance(types);
        events->Bind<Events::GameEventFactory>();
        events->BindInterfacesTo<Events::EventsManager, Events::IEventsManager>();
        events->Bind<Events::IEventsManifestLoader, Events::NetworkManifestLoader>();
        events->Bind<Events::IEventsRepository, Events::LocalEventsRepository>();
        events->Start();
        manager = events->Resolve<Events::IEventsManager>();
        manager->Initialize();
        // The load may need some frames, so up to ten are run until both events are current; the
        // assert then guards the two index accesses below.
        for (int i = 0; i < 10 && manager->GetAllActualEvents().size() < 2; ++i) app->GetRuntime().RunFrames(1);
        ASSERT_EQ(manager->GetAllActualEvents().size(), 2u);
        first = std::dynamic_pointer_cast<ProbeEvent>(manager->GetAllActualEvents()[0]);
        second = std::dynamic_pointer_cast<ProbeEvent>(manager->GetAllActualEvents()[1]);
    }
    // Lets go of the probes and the manager before their container is disposed, and of the
    // container before the base fixture takes down the project it was built on. The null check
    // covers a SetUp that stopped at an assert before the container was made.
    void TearDown() override {
        first.reset();
        second.reset();
        manager.reset();
        if (events) events->Dispose();
        events.reset();
        GameSceneFixture::TearDown();
    }
    // Loads the game scene with two extra bindings, the level options and this fixture's manager.
    // The lambda captures shared pointers by value, so it does not depend on the fixture's own
    // members when the scene load calls it.
    void StartWithEvents(std::shared_ptr<Game::StartGameOptions> options) {
        auto shared = manager;
        app->Project().LoadScene(Game::GameScene::Name, [options, shared](Inject::Container& c) {
            c.BindInstance(options);
            c.BindInstanceAs<Events::IEventsManager>(shared);
        });
        app->GetRuntime().RunFrames(2);
        Run(0.6);
    }
    std::string Stored(int id) { return app->Preferences().GetString(Events::LocalEventsRepository::GetKey(id)); }

    std::unique_ptr<Inject::Container> events;
    std::shared_ptr<Events::IEventsManager> manager;
    std::shared_ptr<ProbeEvent> first;
    std::shared_ptr<ProbeEvent> second;
};

TEST_F(LevelMoments, HooksRunAfterTheLevelsOwnCommandsOncePerResult) {
    player->Level = 5;
    StartWithEvents(OptionsFor(MakeLevel(5)));
    EXPECT_EQ(first->moments, (std::vector<std::string>{"init", "start"}));
    // Taken once the level is running, so saves made while the scene loaded are left out of the
    // comparison.
    const int savesBefore = saveCount;
    first->saves = &saveCount;

    GameRecord().CurrentWaweNumber = 3;
    Fire<Game::CompleteLevelSignal>();
    // The win was applied (level 5 to 6) and saved before the events saw it; both changed, and the profile is
    // saved once more for the two.
    EXPECT_EQ(first->moments, (std::vector<std::string>{"init", "start", "complete at level 6"}));
    EXPECT_EQ(second->moments, first->moments);
    EXPECT_GT(first->savesAtWin, savesBefore);
    // If the win is saved as number 5, each hook reads 5 and the total ends at 6: one save covers
    // both changed events, where one save per event would give 7.
    EXPECT_EQ(saveCount, first->savesAtWin + 1);
    EXPECT_NE(Stored(1).find(R"("moments":3)"), std::string::npos);

    // Later reports of a result are no results: the events hear none of them.
    Fire<Game::LoseLevelSignal>();
    Fire<Game::CompleteLevelSignal>();
    Fire<Game::StartGameSignal>();
    EXPECT_EQ(first->moments.size(), 3u);
    EXPECT_EQ(second->moments.size(), 3u);
}

TEST_F(LevelMoments, ALossReachesTheEventsOnceAndAddsNoProfileSave) {
    player->Level = 5;
    StartWithEvents(OptionsFor(MakeLevel(5)));
    Fire<Game::LoseLevelSignal>();
    const int savesAfterLoss = saveCount;
    Fire<Game::LoseLevelSignal>();
    // The level is still 5 here, while the win in the test above is noted at 6.
    EXPECT_EQ(first->moments, (std::vector<std::string>{"init", "start", "lose at level 5"}));
    EXPECT_EQ(second->moments, first->moments);
    EXPECT_EQ(saveCount, savesAfterLoss);
    EXPECT_NE(Stored(2).find(R"("moments":3)"), std::string::npos);
}

}  // namespace
}  // namespace Tidewell::Testing
