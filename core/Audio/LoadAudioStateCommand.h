#pragma once
// On a scene's start: the mute flags from the preference store ("musicMute", "effectsMute"; 1 muted, absent 0).
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Audio {

class LoadAudioStateCommand {
public:
    static constexpr const char* MusicMuteKey = "musicMute";
    static constexpr const char* EffectsMuteKey = "effectsMute";

    INJECT(LoadAudioStateCommand(std::shared_ptr<IAudioPlayer> audioPlayer,
                                 std::shared_ptr<Engine::PreferenceStore> preferences))
        : _audioPlayer(std::move(audioPlayer)), _preferences(std::move(preferences)) {}

    void Execute();

private:
    std::shared_ptr<IAudioPlayer> _audioPlayer;
    std::shared_ptr<Engine::PreferenceStore> _preferences;
};

}  // namespace Tidewell::Audio
