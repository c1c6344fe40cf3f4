/*
 * Runs the preload as a coroutine: Preload picks the scene, PreloadScene loads it and fires a
 * signal that carries a callback, and the switch begins only when the receiver calls that
 * callback. LoadBeside and Unload turn the engine's completion callbacks into tasks a coroutine
 * can await. The command's own routines end with the preloading scene, so the last step,
 * OnSwitchScene, is started on a component of the project root instead.
 */
#include "core/Preloading/PreloadMainSceneCommand.h"

#include <exception>
#include <utility>
#include <vector>

#include "board/StartGameOptions.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "platform/engine/Waits.h"
#include "platform/inject/ProjectContext.h"

namespace Tidewell {

namespace {

// The hand-over runs on the project's root object: it unloads the scene whose container held the command.
class PreloadingHandOverBehaviour final : public Engine::Component {};

// Adds the component on first use and finds it again later, so repeated hand-overs share one host.
PreloadingHandOverBehaviour& HandOverHost() {
    Engine::Node* root = Inject::ProjectContext::Current()->Root();
    if (auto* host = root->GetComponent<PreloadingHandOverBehaviour>()) return *host;
    return root->AddComponent<PreloadingHandOverBehaviour>();
}

// The completion source is shared with the callback because this function returns before the scene
// is there. `extraBindings` is moved from, so the caller must not use it afterwards.
Engine::Task<> LoadBeside(const std::string& name, Inject::ProjectContext::ExtraBindings& extraBindings) {
    auto done = std::make_shared<Engine::TaskCompletionSource<>>();
    Inject::ProjectContext::Current()->LoadScene(name, std::move(extraBindings),
                                                 [done](Engine::Scene&) { done->SetResult(); });
    return done->GetTask();
}

Engine::Task<> Unload(const std::string& name) {
    auto done = std::make_shared<Engine::TaskCompletionSource<>>();
    Engine::Runtime::Current()->Scenes().UnloadScene(name, [done] { done->SetResult(); });
    return done->GetTask();
}

// Parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once it is first suspended.
Engine::Routine OnSwitchScene(std::string prevSceneName, std::shared_ptr<SceneAppearSignal> appear,
                              std::shared_ptr<TransitionOverlayHideSignal> hide) {
    hide->Fire();  // the preloader overlay fades out
    // As long as PreloaderOverlayView::FadeTime, also 0.5 seconds. A shorter wait would unload the
    // old scene, overlay included, in the middle of its fade.
    co_await Engine::WaitSeconds{PreloadMainSceneCommand::AnimationTime};
    auto unloaded = Unload(prevSceneName);
    co_await unloaded;
    appear->Fire();
}

}  // namespace

void PreloadMainSceneCommand::Execute() { _routines.StartRoutine(Preload()); }

Engine::Routine PreloadMainSceneCommand::Preload() {
    // Arguments are made before each co_await, never as its temporaries: g++ 12 may end those twice.
    _audioPlayer.LoadSounds("Sounds/Common");
    if (_player.Level == 1 && _device.InternetReachability() != Engine::Reachability::NotReachable) {
        _audioPlayer.LoadSounds("Sounds/Game");
        auto load =
            _levelDataManager.LoadLevelDataCachedAsync(1, _player.Cohort, _player.Chain(), Game::LevelDataSource::Any);
        // `load` lives in the coroutine's frame, so the reference stays valid while the routine is
        // suspended.
        co_await Engine::WaitUntil{[&load] { return load.IsCompleted(); }};
        std::shared_ptr<Game::Level> level;
        try {
            level = load.Result();
        } catch (const std::exception&) {
            level.reset();  // any failure sends the player to the lobby, without a message
        }
        // A load that completes with a null level goes on to the lobby just like one that throws.
        if (level) {
            // The cached level is shared: the game reads the profile's stats from it.
            level->BasePlayerStats = _player.Stats;
            level->EquipPlayerStats = _player.GetEquipPlayerStats();
            level->BaseFireBookStats = _player.FireBookStats;
            level->BaseEarthBookStats = _player.EarthBookStats;
            level->BaseAirBookStats = _player.AirBookStats;
            Player* player = &_player;
            std::string sceneName = GameSceneName;
            // Captures the player and the level but not the command. When applied, it replaces the
            // patterns listed for this level with an empty list.
            std::function<void(Inject::Container&)> bindings = [player, level](Inject::Container& container) {
                player->PlayedPatterns[level->Id] = std::vector<int>{};
                auto options = std::make_shared<Game::StartGameOptions>();
                options->LevelData = level;
                container.BindInstance(std::move(options));
            };
            Engine::Routine preload = PreloadScene(std::move(sceneName), std::move(bindings));
            co_await preload;
            co_return;
        }
    }
    _audioPlayer.LoadSounds("Sounds/Lobby");
    std::string sceneName = LobbySceneName;
    Engine::Routine preload = PreloadScene(std::move(sceneName), nullptr);  // entered without LobbySceneOptions
    co_await preload;
}

Engine::Routine PreloadMainSceneCommand::PreloadScene(std::string sceneName,
                                                      std::function<void(Inject::Container&)> extraBindings) {
    Engine::Scene* active = Engine::Runtime::Current()->Scenes().ActiveScene();
    // Noted before the load, so it names the scene to leave and not the one about to arrive.
    std::string prevSceneName = active != nullptr ? active->Name() : std::string();
    // The engine has no background loading priority to raise: scenes are built whole at a frame boundary.
    auto loaded = LoadBeside(sceneName, extraBindings);
    co_await loaded;
    // Local copies let the callback hold the signals without capturing `this`, since OnSwitchScene
    // fires `appear` after the command's scene is unloaded.
    auto appear = _sceneAppearSignal;
    auto hide = _transitionOverlayHideSignal;
    _preloadingCompleteSignal->Fire(
        [prevSceneName, appear, hide] { HandOverHost().StartRoutine(OnSwitchScene(prevSceneName, appear, hide)); });
}

}  // namespace Tidewell
