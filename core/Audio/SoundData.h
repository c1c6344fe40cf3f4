#pragma once
// How one sound id plays: volume, start delay, fades and the most registered copies at once.
// An id without an entry plays at volume 1 with no delay, fades or limit.
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell::Audio {

struct SoundData {
    std::string SoundId;  // matched exactly against the clip name
    float Volume = 0;     // 0 to 1
    float Dely = 0;       // seconds before the sound starts
    float FadeIn = 0;     // seconds
    float FadeOut = 0;    // seconds; a looped sound never fades out
    int MaxSamples = 0;   // a new play is refused while this many of the id are registered

    JSON_FIELDS(SoundId, Volume, Dely, FadeIn, FadeOut, MaxSamples)
};

}  // namespace Tidewell::Audio
