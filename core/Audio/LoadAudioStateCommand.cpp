/*
 * Applies the stored mute flags to the audio player, music first; a value above 0 mutes.
 */
#include "core/Audio/LoadAudioStateCommand.h"

namespace Tidewell::Audio {

void LoadAudioStateCommand::Execute() {
    _audioPlayer->SetMuteMusic(_preferences->GetInt(MusicMuteKey, 0) > 0);
    _audioPlayer->SetMuteEffects(_preferences->GetInt(EffectsMuteKey, 0) > 0);
}

}  // namespace Tidewell::Audio
