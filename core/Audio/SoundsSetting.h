#pragma once
// The settings resource "Config/Sounds": the per-sound settings of the audio player.
#include "core/Audio/SoundData.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Audio {

struct SoundsSetting {
    static constexpr const char* ResourceName = "Config/Sounds";
    std::vector<SoundData> Sounds;

    JSON_FIELDS(Sounds)
};

}  // namespace Tidewell::Audio
