#pragma once
// A chain's manifest, on the content server and in the chain folder ("manifest.json"). Keys are the member
// names with an underscore before every capital after the first (Json::Naming::SnakeCaseEachCapital).
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "platform/json/OrderedMap.h"

namespace Tidewell::Game {

struct LevelsManifest {
    // The most levels a chain holds: far beyond any published chain (the built-in one holds 199), and few
    // enough that a map of all of them builds at once. Level numbers from outside are checked against it.
    static constexpr int MaxLevels = 10000;

    struct ManifestConfig {
        std::vector<int> HardLevels;
        JSON_FIELDS(HardLevels)
    };

    int Time = 0;  // the chain's version, Unix seconds; higher is newer
    int MaxLevel = 0;
    int BundleSize = 0;
    std::string BundlePrefix;
    Json::OrderedMap<std::string> BundleHashes;  // bundle key -> hash, in the file's order
    ManifestConfig Config;

    JSON_FIELDS(Time, MaxLevel, BundleSize, BundlePrefix, BundleHashes, Config)
};

}  // namespace Tidewell::Game
