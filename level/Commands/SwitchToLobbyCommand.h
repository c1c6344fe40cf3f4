#pragma once
// Returns to the lobby with the way back bound into its container; sounds stop and the lobby's sound group
// loads on the way. Routines of the level still waiting on the shared runner stop first.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Scenes/SceneSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class SwitchToLobbyCommand {
public:
    static constexpr const char* SceneName = "Lobby";
    static constexpr const char* SoundsGroup = "Sounds/Lobby";

    INJECT(SwitchToLobbyCommand(std::shared_ptr<Audio::IAudioPlayer> audioPlayer, IRoutineRunner& routineRunner,
                                std::shared_ptr<SwitchSceneSignal> switchSceneSignal))
        : _audioPlayer(std::move(audioPlayer)), _routineRunner(routineRunner),
          _switchSceneSignal(std::move(switchSceneSignal)) {}

    void Execute(const LobbySceneOptions& options);

private:
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<SwitchSceneSignal> _switchSceneSignal;
};

}  // namespace Tidewell::Game
