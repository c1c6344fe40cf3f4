#pragma once
// After the level synchronisation: loads the sound groups and the first playable scene beside the preloading
// scene ("Game" with level 1 for a new player who is online, else "Lobby"), then offers the overlay the
// hand-over. The hand-over outlives the preloading scene, which it unloads, and holds only what it uses.
#include <functional>
#include <memory>
#include <string>

#include "core/Audio/IAudioPlayer.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Player/Player.h"
#include "core/Preloading/PreloadingSignals.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/engine/Device.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/inject/Container.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class PreloadMainSceneCommand {
public:
    static constexpr const char* GameSceneName = "Game";
    static constexpr const char* LobbySceneName = "Lobby";
    static constexpr float AnimationTime = 0.5f;

    INJECT(PreloadMainSceneCommand(Player& player, Audio::IAudioPlayer& audioPlayer,
                                   Game::ILevelDataManager& levelDataManager, const Engine::Device& device,
                                   std::shared_ptr<SceneAppearSignal> sceneAppearSignal,
                                   std::shared_ptr<TransitionOverlayHideSignal> transitionOverlayHideSignal,
                                   std::shared_ptr<PreloadingCompleteSignal> preloadingCompleteSignal))
        : _player(player), _audioPlayer(audioPlayer), _levelDataManager(levelDataManager), _device(device),
          _sceneAppearSignal(std::move(sceneAppearSignal)),
          _transitionOverlayHideSignal(std::move(transitionOverlayHideSignal)),
          _preloadingCompleteSignal(std::move(preloadingCompleteSignal)) {}

    void Execute();

    // Loads `sceneName` beside the preloading scene, `extraBindings` applied to its container, then fires
    // PreloadingCompleteSignal with the hand-over.
    Engine::Routine PreloadScene(std::string sceneName, std::function<void(Inject::Container&)> extraBindings);

private:
    Engine::Routine Preload();

    Player& _player;
    Audio::IAudioPlayer& _audioPlayer;
    Game::ILevelDataManager& _levelDataManager;
    const Engine::Device& _device;
    std::shared_ptr<SceneAppearSignal> _sceneAppearSignal;
    std::shared_ptr<TransitionOverlayHideSignal> _transitionOverlayHideSignal;
    std::shared_ptr<PreloadingCompleteSignal> _preloadingCompleteSignal;
    Engine::RoutineHost _routines;  // ends with the preloading scene
};

}  // namespace Tidewell
