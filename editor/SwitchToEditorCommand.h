#pragma once
// Enters the level editor scene with the pattern number bound into its container (as a shared int); every
// routine of the shared runner stops first, and on the way all sounds stop and the game's sound group loads.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Scenes/SceneSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class SwitchToEditorCommand {
public:
    static constexpr const char* SceneName = "LevelEditor";
    static constexpr const char* SoundsGroup = "Sounds/Game";

    INJECT(SwitchToEditorCommand(std::shared_ptr<Audio::IAudioPlayer> audioPlayer, IRoutineRunner& routineRunner,
                                 std::shared_ptr<SwitchSceneSignal> switchSceneSignal))
        : _audioPlayer(std::move(audioPlayer)), _routineRunner(routineRunner),
          _switchSceneSignal(std::move(switchSceneSignal)) {}

    void Execute(int pattern);

private:
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<SwitchSceneSignal> _switchSceneSignal;
};

}  // namespace Tidewell::LevelEditor
