/*
 * Prepares a lobby scene in stages: the constructor fills settings, map and player, InstallScene
 * binds them and places the panels, and SetUp attaches the recorders once the base class has its
 * scene. The container works on the fixture's own objects, so a test can move the clock or change
 * the player and the panels see it. What the lobby does in return is collected in pushes,
 * prefetches, saves and audio.
 */
#pragma once
// A lobby scene with the window manager, the map model of three locations (15, 15 and 20 levels), a
// player on a clock set by hand, a real level data manager whose built-in levels are served over loopback
// by a content host that answers only when the test lets it, the flying-reward factories and the lobby
// panels a test names, placed under "UI" from their layouts. Sounds played and windows pushed are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "board/GameSignals.h"
#include "commerce/Fly/FlyRewardsInstaller.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Levels/LevelDataManager.h"
#include "core/Meta/MetaGame.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/MetaGameSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Label.h"
#include "tests/core/WindowSceneFixture.h"
#include "tests/lobby/GatedContentHost.h"
#include "tests/support/RecordedAudio.h"

namespace Tidewell::Testing {

// The game clock, set by hand, synchronised with the time service or not.
class LobbyClock final : public IRealTime {
public:
    // The offset stays 0 and attempts to set one are dropped, so LocalTime and Now give the same
    // value.
    int Offset() const override { return 0; }
    void SetOffset(int) override {}
    bool TimeSync() const override { return sync; }
    void SetTimeSync(bool value) override { sync = value; }
    int LocalTime() const override { return now; }
    int Now() const override { return now; }
    // Replaces the time outright and leaves the sync flag as it is.
    void SetNetworkTime(int time) override { now = time; }
    void Sync() override {}
    // Already finished when returned, with the current flag as its result: with sync set to false,
    // a caller gets an unsuccessful synchronisation without waiting.
    Engine::Task<bool> SyncAsync() override { return Engine::Task<bool>::FromResult(sync); }

    // Stands still until a test or SetNetworkTime assigns it; running frames does not advance it.
    int now = 1'700'000'000;
    bool sync = true;
};

class LobbyPanelsFixture : public WindowSceneFixture {
protected:
    // Runs before SetUp but after the member initialisers, so player and saveSignal already exist
    // here.
    LobbyPanelsFixture() {
        settings.MaxHealth = 5;
        settings.HealthRepairTimeout = 1000;
        settings.InitialInfinityLivesTime = 3600;
        Meta::MetaGameSettings map;
        for (int levels : {15, 15, 20}) {
            Meta::LocationPrototype location;
            // The size is read before the push, so the ids are 1, 2 and 3 in map order.
            location.Id = static_cast<int>(map.LocationCards.size()) + 1;
            location.LevelsCount = levels;
            map.LocationCards.push_back(location);
        }
        metaGame = std::make_shared<Meta::MetaGame>(map);
        player->Level = 1;
        player->Cohort = 2;
        player->InitalInfinityLivesSync = true;
        // Lives start full, 5 of MaxHealth 5, with the update time equal to the clock, so no
        // repair time has passed yet.
        player->HealthValue = 5;
        player->HealthUpdateTime = clock.now;
        _saved = saveSignal->Subscribe([this] { ++saves; });
    }

    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        // Here and for the settings and the clock, the empty deleter lends the container an object
        // it must not free. The fixture keeps ownership and has to outlive the container.
        container.BindInstance(std::shared_ptr<UI::LayoutLoader>(loader.get(), [](UI::LayoutLoader*) {}));
        Purchasing::FlyRewardsInstaller::InstallBindings(container, scene, *loader, "UI", "UI", "UI");
        container.BindInstance(player);
        container.BindInstance(std::shared_ptr<ApplicationSettings>(&settings, [](ApplicationSettings*) {}));
        container.BindInstanceAs<IRealTime>(std::shared_ptr<LobbyClock>(&clock, [](LobbyClock*) {}));
        container.BindInstance(metaGame);
        // The lobby's own save signal, counted from the first registration on.
        container.BindInstance(saveSignal);
        // Without options nothing is bound at all. The container gets a copy, so changing
        // sceneOptions afterwards does not reach the lobby.
        if (sceneOptions) container.BindInstance(std::make_shared<LobbySceneOptions>(*sceneOptions));
        // Built when the interface is resolved, from the fixture's player and host; its files go
        // to a "device" folder inside the test's data folder.
        container.BindMethod<Game::ILevelDataManager>([this](Inject::Container& c) {
            return std::make_shared<Game::LevelDataManager>(*player, data.Path() / "device", host.Address(),
                                                            *c.Resolve<Net::HttpClient>(), "");
        });
        // The recorder wraps the parent container's player. The fixture keeps a reference to it in
        // audio, which stays null until something resolves the interface.
        container.BindMethod<Audio::IAudioPlayer>([this](Inject::Container& c) {
            audio = std::make_shared<RecordedAudio>(c.Parent()->Resolve<Audio::IAudioPlayer>());
            return audio;
        });
        container.DeclareSignal<Game::PrefetchLevelDataSignal>();
        container.DeclareSignal<Game::LevelFetchedSignal>();
        container.DeclareSignal<Game::LevelFetchingErrorSignal>();
        container.DeclareSignal<Game::SwitchToGameSignal>();
        Engine::Node* ui = scene.Find("UI");
        // Panels come last, so the bindings and signals above are there when their components look
        // for them. A layout that fails to load ends this method and the remaining panels are not
        // placed.
        for (const std::string& panel : panels) {
            UI::LayoutResult made = loader->Instantiate(panel, *ui);
            ASSERT_TRUE(made) << made.Error();
        }
    }

    void SetUp() override {
        WindowSceneFixture::SetUp();
        Inject::Container& scene = Scene();
        // Subscribed after the base SetUp, so windows pushed while the scene was being built are
        // not in the record.
        _records.Add(scene.Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
                // The shared pointer keeps the options alive, so a test can cast and read them
                // even after the window has closed.
                pushes.push_back({type.Name(), options});
            },
            100));
        _records.Add(scene.Resolve<Game::PrefetchLevelDataSignal>()->Subscribe(
            [this](const Game::PrefetchOptions& options) { prefetches.push_back(options); }));
        // Resolved only to make the binding above fill audio when no panel has asked for it yet;
        // tests can then read it without a null check.
        if (!audio) scene.Resolve<Audio::IAudioPlayer>();
    }

    void TearDown() override {
        // The handlers write to this fixture, so they are cut before the scene comes down.
        _records.Clear();
        WindowSceneFixture::TearDown();
    }

    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    // False for a missing node as well as for one that is hidden or has a hidden parent; use Find
    // to tell these apart.
    bool Active(const std::string& path) {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // Needs a node with a label at the path; neither is checked.
    std::string Text(const std::string& path) { return Find(path)->GetComponent<UI::Label>()->Text(); }
    // Names in the order of the pushes, repeats included: a window pushed twice appears twice.
    std::vector<std::string> PushedNames() const {
        std::vector<std::string> names;
        for (const auto& push : pushes) names.push_back(push.type);
        return names;
    }

    struct PushRecord {
        std::string type;
        std::shared_ptr<WindowOptions> options;
    };

    // Set before SetUp: the panel layouts placed under "UI", the options the lobby is entered with.
    std::vector<std::string> panels;
    std::optional<LobbySceneOptions> sceneOptions;

    GatedContentHost host;
    ApplicationSettings settings;
    LobbyClock clock;
    // Has to stay below settings and clock: members are initialised in the order they are
    // declared, and the player is given both.
    std::shared_ptr<Player> player = std::make_shared<Player>(settings, clock);
    std::shared_ptr<Meta::MetaGame> metaGame;
    std::shared_ptr<RecordedAudio> audio;
    std::vector<PushRecord> pushes;
    std::vector<Game::PrefetchOptions> prefetches;
    std::shared_ptr<SavePlayerProfileSignal> saveSignal = std::make_shared<SavePlayerProfileSignal>();
    int saves = 0;

private:
    // Members are destroyed in reverse order, so the connections go before the records and
    // counters their handlers write to.
    Engine::ConnectionSet _records;
    Engine::Connection _saved;
};

}  // namespace Tidewell::Testing
