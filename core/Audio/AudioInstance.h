#pragma once
// One registered sound of the audio player: its source and the state of its volume ramp.
#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"

namespace Tidewell::Audio {

struct AudioInstance {
    Engine::Ref<Sound::AudioSource> Source;
    bool TweeningNow = false;
    float TweeningDuration = 0;
    float TweeningTime = 0;
    float StartVolume = 0;
    float TargetVolume = 0;
    bool Music = false;  // started as music
    bool Mute = false;
    bool Paused = false;
};

}  // namespace Tidewell::Audio
