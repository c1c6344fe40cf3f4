#pragma once
// Enters the game scene with the start options bound into its container; sounds stop and the game's sound
// group loads on the way. Routines of the scene being left (a start delay, a show) stop first.
#include <memory>

#include "board/StartGameOptions.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Scenes/SceneSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class SwitchToGameCommand {
public:
    static constexpr const char* SceneName = "Game";
    static constexpr const char* SoundsGroup = "Sounds/Game";

    INJECT(SwitchToGameCommand(std::shared_ptr<Audio::IAudioPlayer> audioPlayer, IRoutineRunner& routineRunner,
                               std::shared_ptr<SwitchSceneSignal> switchSceneSignal))
        : _audioPlayer(std::move(audioPlayer)), _routineRunner(routineRunner),
          _switchSceneSignal(std::move(switchSceneSignal)) {}

    void Execute(const StartGameOptions& options);

private:
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<SwitchSceneSignal> _switchSceneSignal;
};

}  // namespace Tidewell::Game
