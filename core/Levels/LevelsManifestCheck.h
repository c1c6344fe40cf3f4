#pragma once
// The checks a chain's manifest must pass before it is stored or used: its counts within what a chain can
// hold (LevelsManifest::MaxLevels), a positive bundle size where it names bundles, and a hash for every
// bundle it names. The map and the play button size themselves by max_level, so a count from outside never
// reaches them unchecked.
#include <optional>
#include <string>

#include "core/Levels/LevelsManifest.h"

namespace Tidewell::Game {

class LevelsManifestCheck {
public:
    // What is wrong with `manifest`, naming its field as the file writes it; none when it can be used.
    static std::optional<std::string> Check(const LevelsManifest& manifest);
};

}  // namespace Tidewell::Game
