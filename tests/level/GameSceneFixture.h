#pragma once
// The whole application on virtual time with the real "Game" scene entered alone, with or without start
// options, as a switch would leave it. Records what the scene pushes to its window stack, the profile
// saves and the lobby options of the way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/StartGameOptions.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Random/GameplayRandom.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Windows/WindowSignals.h"
#include "level/Scene/GameScene.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"
#include "tutorials/Game/FirstTutorialController.h"
#include "tutorials/Game/GameTutorialController.h"

namespace Tidewell::Testing {

struct PushedWindow {
    std::string type;
    std::shared_ptr<WindowOptions> options;
};

// A level of `waves` waves of one shard each, thresholds 1, 2 and 3 waves. The battle brings its first wave a
// minute in, after everything these tests look at.
inline std::shared_ptr<Game::Level> MakeLevel(int id, int waves = 3) {
    auto level = std::make_shared<Game::Level>();
    level->Id = id;
    level->Cohort = 2;
    level->Data.System.Time = 1700000000;
    for (int i = 0; i < waves; ++i) {
        Game::GameWaweData wave;
        wave.EnemyCount = 1;
        wave.Enemies[EnemyType::BlueShard] = 1;
        wave.Dely = 60;
        level->Data.Wawes.push_back(wave);
    }
    level->Data.WawesCount = waves;
    level->Data.WawesForOneStar = 1;
    level->Data.WawesForTwoStar = 2;
    level->Data.WawesForThreeStar = 3;
    level->BasePlayerStats.Health.Value = 120;
    level->BaseFireBookStats.Arson.Value = 4;
    return level;
}

inline std::shared_ptr<Game::StartGameOptions> OptionsFor(std::shared_ptr<Game::Level> level,
                                                          Game::LevelType type = Game::LevelType::MainChain) {
    auto options = std::make_shared<Game::StartGameOptions>();
    options->LevelData = std::move(level);
    options->LevelType = type;
    options->LevelId = std::to_string(options->LevelData->Id);
    return options;
}

class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        app = MakeApplication(data.Path(), target);
        app->Start();
        // The preloading scene hands a new player over to level 1 or the lobby; the test then enters its own.
        bool seen = false;
        for (int frame = 0; frame < 600 && (Loaded(Application::PreloadingScene) || !Loaded(LeftScene())); ++frame) {
            app->GetRuntime().RunFrames(1);
            // The battles here play as a player who has seen the battle tutorials, from before level 1 can
            // appear; their own tests take them back.
            if (auto* project = app->Project().GetContainer(); project != nullptr && !seen) {
                project->Resolve<Player>()->CompletedTutorials = {Tutorials::FirstTutorialController::Name,
                                                                  Tutorials::GameTutorialController::Name};
                seen = true;
            }
        }
        for (const char* name : {Application::PreloadingScene, "Game", "Lobby"})
            if (Loaded(name)) app->GetRuntime().Scenes().UnloadScene(name);
        app->GetRuntime().RunFrames(2);
        ASSERT_FALSE(Loaded("Game"));
        player = app->Project().GetContainer()->Resolve<Player>().get();
        // A new profile starts with unlimited lives; these levels cost real ones.
        player->InfinityLivesEndTime = 0;
        player->SetHealth(5);
        saves = app->Project().GetContainer()->Resolve<SavePlayerProfileSignal>()->Subscribe([this] { ++saveCount; });
    }

    void TearDown() override {
        End();
        Engine::Log::SetConsole(true);
    }
    // Quits as a quit signal or a closed window would, and ends the program; its data folder stays.
    void Quit() {
        app->GetRuntime().Quit();
        End();
    }

    // A fresh program on an emptied data folder, so its start-up takes the same frames as the first one's
    // (the game clock a level starts at decides, to the frame, when the hero's shots come).
    void Restart() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            std::filesystem::remove_all(entry.path());
        SetUp();
    }

    // Enters the game scene alone; it appears at the end of the frame it starts in.
    void Enter(std::shared_ptr<Game::StartGameOptions> options) {
        Inject::ProjectContext::ExtraBindings bind;
        if (options) bind = [options](Inject::Container& c) { c.BindInstance(options); };
        app->Project().LoadScene(Game::GameScene::Name, bind);
        app->GetRuntime().RunFrames(1);
        Watch();
        app->GetRuntime().RunFrames(1);
    }
    // Enters and runs past the start delay.
    void Start(std::shared_ptr<Game::StartGameOptions> options) {
        Enter(std::move(options));
        Run(0.6);
    }

    void Run(double seconds) { app->GetRuntime().RunFor(seconds); }
    // The program's gameplay source: what the rules draw from.
    void SeedGameplay(std::uint64_t seed) { app->Project().GetContainer()->Resolve<GameplayRandom>()->SetSeed(seed); }
    std::string LeftScene() { return Loaded("Game") ? "Game" : "Lobby"; }
    bool Loaded(const std::string& name) { return app->GetRuntime().Scenes().GetScene(name) != nullptr; }
    Inject::Container& Scene() { return ContainerOf(*app, Game::GameScene::Name); }
    Game::Game& GameRecord() { return *Scene().Resolve<Game::Game>(); }
    template <class S, class... A>
    void Fire(A&&... args) {
        Scene().Resolve<S>()->Fire(std::forward<A>(args)...);
    }

    // Set before SetUp by a test that draws its frames.
    Render::RenderTarget target = Render::RenderTarget::Null;
    std::unique_ptr<Application> app;
    TestKit::TempFolder data{"game-scene"};
    Player* player = nullptr;
    int saveCount = 0;
    int startCount = 0;
    int completedCount = 0;
    int loseCount = 0;
    std::vector<PushedWindow> windows;
    std::vector<LobbySceneOptions> lobbyOptions;

private:
    void End() {
        if (!app) return;
        scene.Clear();
        saves.Disconnect();
        Engine::Time::SetTimeScale(1);
        app.reset();
    }
    void Watch() {
        scene.Clear();
        auto& c = Scene();
        scene.Add(c.Resolve<Game::StartGameSignal>()->Subscribe([this] { ++startCount; }));
        scene.Add(c.Resolve<Game::LevelCompletedSignal>()->Subscribe([this] { ++completedCount; }));
        scene.Add(c.Resolve<Game::LevelLoseSignal>()->Subscribe([this] { ++loseCount; }));
        scene.Add(c.Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, std::shared_ptr<WindowOptions> options) {
                windows.push_back({type.Name(), std::move(options)});
            }));
        scene.Add(c.Resolve<Game::SwitchToLobbySignal>()->Subscribe(
            [this](const LobbySceneOptions& options) { lobbyOptions.push_back(options); }));
    }

    Engine::ConnectionSet scene;
    Engine::Connection saves;
};

}  // namespace Tidewell::Testing
