/*
 * Flips the music mute in the player, saves it, and fires the signal last, so listeners run once
 * both hold the new value.
 */
#include "core/Audio/ToggleMusicStateCommand.h"

#include "core/Audio/LoadAudioStateCommand.h"

namespace Tidewell::Audio {

void ToggleMusicStateCommand::Execute() {
    const bool muted = !_audioPlayer->MuteMusic();
    _audioPlayer->SetMuteMusic(muted);
    _preferences->SetInt(LoadAudioStateCommand::MusicMuteKey, muted ? 1 : 0);
    _musicStateUpdateSignal->Fire(muted);
}

}  // namespace Tidewell::Audio
