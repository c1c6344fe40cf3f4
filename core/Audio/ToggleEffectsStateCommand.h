/*
 * Declares the command behind the effects sound switch. It holds its three collaborators as shared
 * pointers from the injected constructor and keeps no flag of its own: the player's current state
 * decides the next one.
 */
#pragma once
// Inverts the effects mute flag, stores it under "effectsMute" (1 or 0) and tells the scene.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Audio {

class ToggleEffectsStateCommand {
public:
    INJECT(ToggleEffectsStateCommand(std::shared_ptr<IAudioPlayer> audioPlayer,
                                     std::shared_ptr<Engine::PreferenceStore> preferences,
                                     std::shared_ptr<EffectsStateUpdateSignal> effectsStateUpdateSignal))
        : _audioPlayer(std::move(audioPlayer)), _preferences(std::move(preferences)),
          _effectsStateUpdateSignal(std::move(effectsStateUpdateSignal)) {}

    // Two calls in a row restore the first state, and each fires the signal: from unmuted, true
    // and then false.
    void Execute();

private:
    std::shared_ptr<IAudioPlayer> _audioPlayer;
    std::shared_ptr<Engine::PreferenceStore> _preferences;
    std::shared_ptr<EffectsStateUpdateSignal> _effectsStateUpdateSignal;
};

}  // namespace Tidewell::Audio
