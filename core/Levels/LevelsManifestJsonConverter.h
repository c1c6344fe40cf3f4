#pragma once
// How chain manifests are read and written: an underscore before every capital after the first
// ("max_level", "bundle_hashes"), unknown and "$" keys skipped.
#include "platform/json/Naming.h"

namespace Tidewell::Game {

struct LevelsManifestJsonConverter {
    static constexpr Json::Naming Settings = Json::Naming::SnakeCaseEachCapital;
};

}  // namespace Tidewell::Game
