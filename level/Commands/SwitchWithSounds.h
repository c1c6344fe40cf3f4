#pragma once
// The switch to the game scene or the lobby: routines stopped, the scene switched through the transition with
// the options bound in the new container, and on the way the sounds stopped and the scene's group loaded.
// The switch outlives the scene it starts from: it holds its own share of what it uses.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Scenes/SceneSignals.h"
#include "platform/inject/Container.h"

namespace Tidewell::Game {

template <class Options>
void SwitchWithSounds(SwitchSceneSignal& signal, IRoutineRunner& runner,
                      const std::shared_ptr<Audio::IAudioPlayer>& audio, const char* scene, const char* sounds,
                      const Options& options) {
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

}  // namespace Tidewell::Game
