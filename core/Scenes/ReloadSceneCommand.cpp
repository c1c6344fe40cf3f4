#include "core/Scenes/ReloadSceneCommand.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Tidewell {

void ReloadSceneCommand::Execute() {
    Engine::Scene* active = Engine::Runtime::Current()->Scenes().ActiveScene();
    if (active == nullptr) return;
    const std::string name = active->Name();
    _routineRunner.StopAllRoutines();
    // The switch outlives this scene's container: it keeps its own hold on the audio player.
    std::shared_ptr<Audio::IAudioPlayer> audio = _audioPlayer;
    _switchSceneSignal->Fire(
        name, [audio] { audio->StopAll(); }, nullptr);
}

}  // namespace Tidewell
