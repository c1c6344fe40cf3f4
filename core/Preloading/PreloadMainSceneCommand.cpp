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

PreloadingHandOverBehaviour& HandOverHost() {
    Engine::Node* root = Inject::ProjectContext::Current()->Root();
    if (auto* host = root->GetComponent<PreloadingHandOverBehaviour>()) return *host;
    return root->AddComponent<PreloadingHandOverBehaviour>();
}

Engine::Task<> LoadBeside(const std::string& name, Inject::ProjectContext::ExtraBindings extraBindings) {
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

Engine::Routine OnSwitchScene(std::string prevSceneName, std::shared_ptr<SceneAppearSignal> appear,
                              std::shared_ptr<TransitionOverlayHideSignal> hide) {
    hide->Fire();  // the preloader overlay fades out
    co_await Engine::WaitSeconds{PreloadMainSceneCommand::AnimationTime};
    co_await Unload(prevSceneName);
    appear->Fire();
}

}  // namespace

void PreloadMainSceneCommand::Execute() { _routines.StartRoutine(Preload()); }

Engine::Routine PreloadMainSceneCommand::Preload() {
    _audioPlayer.LoadSounds("Sounds/Common");
    if (_player.Level == 1 && _device.InternetReachability() != Engine::Reachability::NotReachable) {
        _audioPlayer.LoadSounds("Sounds/Game");
        std::shared_ptr<Game::Level> level;
        try {
            level = co_await _levelDataManager.LoadLevelDataCachedAsync(1, _player.Cohort, _player.Chain(),
                                                                        Game::LevelDataSource::Any);
        } catch (const std::exception&) {
            level.reset();  // any failure sends the player to the lobby, without a message
        }
        if (level) {
            // The cached level is shared: the game reads the profile's stats from it.
            level->BasePlayerStats = _player.Stats;
            level->EquipPlayerStats = _player.GetEquipPlayerStats();
            level->BaseFireBookStats = _player.FireBookStats;
            level->BaseEarthBookStats = _player.EarthBookStats;
            level->BaseAirBookStats = _player.AirBookStats;
            Player* player = &_player;
            // Named, not a temporary of the co_await: the compiler destroys such temporaries twice.
            std::function<void(Inject::Container&)> bindOptions = [player, level](Inject::Container& container) {
                player->PlayedPatterns[level->Id] = std::vector<int>{};
                auto options = std::make_shared<Game::StartGameOptions>();
                options->LevelData = level;
                container.BindInstance(std::move(options));
            };
            co_await PreloadScene(GameSceneName, std::move(bindOptions));
            co_return;
        }
    }
    _audioPlayer.LoadSounds("Sounds/Lobby");
    co_await PreloadScene(LobbySceneName, {});  // entered without LobbySceneOptions
}

Engine::Routine PreloadMainSceneCommand::PreloadScene(std::string sceneName,
                                                      std::function<void(Inject::Container&)> extraBindings) {
    Engine::Scene* active = Engine::Runtime::Current()->Scenes().ActiveScene();
    std::string prevSceneName = active != nullptr ? active->Name() : std::string();
    // The engine has no background loading priority to raise: scenes are built whole at a frame boundary.
    co_await LoadBeside(sceneName, std::move(extraBindings));
    auto appear = _sceneAppearSignal;
    auto hide = _transitionOverlayHideSignal;
    _preloadingCompleteSignal->Fire([prevSceneName, appear, hide] {
        HandOverHost().StartRoutine(OnSwitchScene(prevSceneName, appear, hide));
    });
}

}  // namespace Tidewell
