/*
 * Tests a manifest's numbers and then its bundle hashes, returning a message for the first failure
 * only, so a manifest with several faults reports just one.
 */
#include "core/Levels/LevelsManifestCheck.h"

#include <cstddef>

namespace Tidewell::Game {

std::optional<std::string> LevelsManifestCheck::Check(const LevelsManifest& manifest) {
    constexpr int most = LevelsManifest::MaxLevels;
    const std::string within = " is outside 0.." + std::to_string(most) + ", the levels a chain can hold";
    if (manifest.Time < 0) return "time " + std::to_string(manifest.Time) + " is negative";
    // Both ends are allowed: 10000 passes and 10001 is refused.
    if (manifest.MaxLevel < 0 || manifest.MaxLevel > most)
        return "max_level " + std::to_string(manifest.MaxLevel) + within;
    if (manifest.BundleSize < 0 || manifest.BundleSize > most)
        return "bundle_size " + std::to_string(manifest.BundleSize) + within;
    const std::size_t bundles = manifest.BundleHashes.Size();
    if (bundles > static_cast<std::size_t>(most))
        return "bundle_hashes names " + std::to_string(bundles) + " bundles, more than a chain of " +
               std::to_string(most) + " levels fills";
    // Negative sizes were refused above, so only 0 is caught here. A size of 0 is accepted when no
    // bundles are named, which lets a default-constructed manifest pass.
    if (bundles > 0 && manifest.BundleSize < 1)
        return "bundle_size " + std::to_string(manifest.BundleSize) +
               " is not positive, yet bundle_hashes names bundles";
    for (const auto& [key, hash] : manifest.BundleHashes)
        if (hash.empty()) return "bundle_hashes has no hash for bundle \"" + key + "\"";
    return std::nullopt;
}

}  // namespace Tidewell::Game
