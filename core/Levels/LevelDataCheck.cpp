/*
 * Walks a parsed level and returns the text of the first fault met, or none. WawesCount is settled
 * first, because the star thresholds and the rules for waves that start are measured against it.
 */
#include "core/Levels/LevelDataCheck.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/json/Enum.h"

namespace Tidewell::Game {

std::optional<std::string> LevelDataCheck::Check(const LevelData& data) {
    const auto waves = data.Wawes.size();
    if (data.WawesCount < 1) return "wawesCount " + std::to_string(data.WawesCount) + " is below 1";
    // The cast needs the check above: a negative count would turn into a huge unsigned number.
    if (static_cast<std::size_t>(data.WawesCount) > waves)
        return "wawesCount " + std::to_string(data.WawesCount) + " is above the " + std::to_string(waves) +
               " waves listed";
    if (data.StartWaweNumber < 0) return "startWaweNumber " + std::to_string(data.StartWaweNumber) + " is negative";
    const std::pair<const char*, int> thresholds[] = {{"wawesForOneStar", data.WawesForOneStar},
                                                      {"wawesForTwoStar", data.WawesForTwoStar},
                                                      {"wawesForThreeStar", data.WawesForThreeStar}};
    for (const auto& [name, value] : thresholds) {
        if (value < 0) return std::string(name) + " " + std::to_string(value) + " is negative";
        // Equality passes: with a wawesCount of 5, a threshold of 5 is accepted and 6 is refused.
        if (value > data.WawesCount)
            return std::string(name) + " " + std::to_string(value) + " is above wawesCount " +
                   std::to_string(data.WawesCount);
    }
    for (std::size_t i = 0; i < waves; ++i) {
        const auto& wave = data.Wawes[i];
        const std::string where = "wave " + std::to_string(i);
        if (wave.EnemyCount < 0) return where + ": enemyCount " + std::to_string(wave.EnemyCount) + " is negative";
        // NaN compares false with 0, so the sign test alone would let it through.
        if (!std::isfinite(wave.Dely) || wave.Dely < 0) return where + ": dely is negative or not a number";
        bool drawable = false;
        for (const auto& [type, weight] : wave.Enemies) {
            if (Json::NameOf(type).empty())
                return where + ": unknown enemy kind " + std::to_string(static_cast<int>(type));
            if (!std::isfinite(weight) || weight < 0) return where + ": an enemy weight is negative or not a number";
            drawable = drawable || weight > 0;
        }
        // With three waves listed and a wawesCount of 2, wave 2 has to pass the checks above but
        // may be empty.
        if (static_cast<int>(i) >= data.WawesCount) continue;  // never starts
        if (wave.EnemyCount < 1) return where + ": enemyCount is below 1";
        // A list of zero weights passes the loop above yet leaves nothing to draw.
        if (!drawable) return where + ": no enemy has a positive weight";
    }
    return std::nullopt;
}

}  // namespace Tidewell::Game
