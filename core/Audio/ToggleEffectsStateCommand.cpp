/*
 * Flips the effects mute in the player, saves it, and fires the signal last, so listeners run once
 * both hold the new value.
 */
#include "core/Audio/ToggleEffectsStateCommand.h"

#include "core/Audio/LoadAudioStateCommand.h"

namespace Tidewell::Audio {

void ToggleEffectsStateCommand::Execute() {
    const bool muted = !_audioPlayer->MuteEffects();
    _audioPlayer->SetMuteEffects(muted);
    _preferences->SetInt(LoadAudioStateCommand::EffectsMuteKey, muted ? 1 : 0);
    _effectsStateUpdateSignal->Fire(muted);
}

}  // namespace Tidewell::Audio
