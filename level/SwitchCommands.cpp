#include "level/SwitchToGameCommand.h"
#include "level/SwitchToLobbyCommand.h"

namespace Tidewell::Game {

namespace {

// The switch outlives the scene it starts from: it holds its own share of what it uses.
template <class Options>
void Switch(SwitchSceneSignal& signal, IRoutineRunner& runner, const std::shared_ptr<Audio::IAudioPlayer>& audio,
            const char* scene, const char* sounds, const Options& options) {
    runner.StopAllRoutines();
    auto bound = std::make_shared<Options>(options);
    signal.Fire(
        scene,
        [audio, sounds] {
            audio->StopAll();
            audio->LoadSounds(sounds);
        },
        [bound](Inject::Container& container) { container.BindInstance(bound); });
}

}  // namespace

void SwitchToGameCommand::Execute(const StartGameOptions& options) {
    Switch(*_switchSceneSignal, _routineRunner, _audioPlayer, SceneName, SoundsGroup, options);
}

void SwitchToLobbyCommand::Execute(const LobbySceneOptions& options) {
    Switch(*_switchSceneSignal, _routineRunner, _audioPlayer, SceneName, SoundsGroup, options);
}

}  // namespace Tidewell::Game
