#pragma once
// The window scene as the game scene has it for the level's windows: the common and the level's window
// layouts, the pause signal, a level on wave 3 of a level whose one-star wave is 3 and three-star wave 10,
// a player on a clock that stands still, and the game signals the windows fire, each recorded.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/GameTutorialShowSignal.h"
#include "core/Audio/AudioSignals.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/Injectable.h"
#include "platform/inject/ProjectContext.h"
#include "platform/render/Graphics.h"
#include "platform/render/Input.h"
#include "platform/ui/Label.h"
#include "tests/core/ProfileClock.h"
#include "tests/core/WindowSceneFixture.h"

namespace Tidewell::Testing {

class LevelWindowsFixture : public WindowSceneFixture {
protected:
    LevelWindowsFixture() {
        withPauseSignal = true;
        settings.MaxHealth = 5;
        settings.HealthRepairTimeout = 1800;
        auto level = std::make_shared<Game::Level>();
        level->Id = 7;
        level->Data.WawesForOneStar = 3;
        level->Data.WawesForThreeStar = 10;
        game->LevelData = level;
        game->CurrentWaweNumber = 3;
        game->LevelType = Game::LevelType::Raccoon;
        game->LevelId = "raccoon_7";
        game->LevelResult = std::make_shared<Game::LevelResult>();
    }

    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        (void)scene;
        container.BindInstance(Inject::Unowned(*loader));
        container.BindInstance(game);
        container.BindInstance(player);
        container.DeclareSignal<Game::SwitchToLobbySignal>();
        container.DeclareSignal<Game::SwitchToGameSignal>();
        container.DeclareSignal<Game::LevelLoseConfirmSignal>();
        container.DeclareSignal<Game::CompleteLevelSignal>();
        container.DeclareSignal<Game::DeactivateBoosterSignal>();
        container.DeclareSignal<Game::GameTutorialShowSignal>();
        container.DeclareSignal<Audio::ToggleEffectsStateSignal>();
        container.DeclareSignal<Audio::ToggleMusicStateSignal>();
    }

    void SetUp() override {
        WindowSceneFixture::SetUp();
        Inject::Container& scene = Scene();
        _records.Add(scene.Resolve<Game::SwitchToLobbySignal>()->Subscribe(
            [this](const LobbySceneOptions& options) { lobby.push_back(options); }));
        _records.Add(scene.Resolve<Game::SwitchToGameSignal>()->Subscribe(
            [this](const Game::StartGameOptions& options) { restarts.push_back(options); }));
        _records.Add(scene.Resolve<Game::LevelLoseConfirmSignal>()->Subscribe([this] {
            // The window has closed by then.
            loseConfirms.push_back(Manager().StackTypes().size());
        }));
        _records.Add(scene.Resolve<Game::CompleteLevelSignal>()->Subscribe([this] { ++completes; }));
        _records.Add(scene.Resolve<SetPauseStateSignal>()->Subscribe([this](bool on) { pauses.push_back(on); }));
        _records.Add(scene.Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
                pushes.push_back({type.Name(), options});
            },
            100));
    }

    void TearDown() override {
        _records.Clear();
        WindowSceneFixture::TearDown();
    }

    // A press at a screen point (720×1280 pixels), whatever is there.
    void ClickAt(float x, float y) {
        app->Graphics().GetInput().InjectClick({x, y});
        app->GetRuntime().RunFrames(1);
    }
    // Above every window: the backdrop.
    void ClickBackdrop() { ClickAt(360, 60); }

    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    bool Active(const std::string& path) {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<UI::Label>()->Text(); }
    std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (const WindowTypeKey& type : Manager().StackTypes()) names.push_back(type.Name());
        return names;
    }

    struct PushRecord {
        std::string type;
        std::shared_ptr<WindowOptions> options;
    };

    std::shared_ptr<Game::Game> game = std::make_shared<Game::Game>();
    // The scene's player, on a clock that stands still: the lives do not refill during a test.
    ApplicationSettings settings;
    ProfileClock clock;
    std::shared_ptr<Player> player = std::make_shared<Player>(settings, clock);
    std::vector<LobbySceneOptions> lobby;
    std::vector<Game::StartGameOptions> restarts;
    std::vector<std::size_t> loseConfirms;  // the stack's size when each confirm came
    int completes = 0;
    std::vector<bool> pauses;
    std::vector<PushRecord> pushes;

private:
    Engine::ConnectionSet _records;
};

}  // namespace Tidewell::Testing
