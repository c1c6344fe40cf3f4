/*
 * Declares the command behind the music switch. Its collaborators arrive through the injected
 * constructor as shared pointers, and the state to invert is read from the player on each run, not
 * from the preference store.
 */
#pragma once
// Inverts the music mute flag, stores it under "musicMute" (1 or 0) and tells the scene.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Audio {

class ToggleMusicStateCommand {
public:
    INJECT(ToggleMusicStateCommand(std::shared_ptr<IAudioPlayer> audioPlayer,
                                   std::shared_ptr<Engine::PreferenceStore> preferences,
                                   std::shared_ptr<MusicStateUpdateSignal> musicStateUpdateSignal))
        : _audioPlayer(std::move(audioPlayer)), _preferences(std::move(preferences)),
          _musicStateUpdateSignal(std::move(musicStateUpdateSignal)) {}

    // The signal carries the new mute state, so true means that music has just been silenced.
    void Execute();

private:
    std::shared_ptr<IAudioPlayer> _audioPlayer;
    std::shared_ptr<Engine::PreferenceStore> _preferences;
    std::shared_ptr<MusicStateUpdateSignal> _musicStateUpdateSignal;
};

}  // namespace Tidewell::Audio
