#pragma once
// Rebuilds the current scene through the switch, without an options record; sounds stop on the way.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Scenes/SceneSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class ReloadSceneCommand {
public:
    INJECT(ReloadSceneCommand(std::shared_ptr<Audio::IAudioPlayer> audioPlayer, IRoutineRunner& routineRunner,
                              std::shared_ptr<SwitchSceneSignal> switchSceneSignal))
        : _audioPlayer(std::move(audioPlayer)), _routineRunner(routineRunner),
          _switchSceneSignal(std::move(switchSceneSignal)) {}

    void Execute();

private:
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<SwitchSceneSignal> _switchSceneSignal;
};

}  // namespace Tidewell
