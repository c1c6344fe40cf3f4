#pragma once
// The one place that turns a booster into its texts and its icon name, and that tests a level against the
// booster unlock levels. The texts are catalog keys in English, translated here; the icon names are not.
// Any value outside the three boosters is a programming error: std::invalid_argument "Unknown booster type".
#include <span>
#include <string>
#include <string_view>

#include "core/Game/BoosterType.h"
#include "core/Settings/BoosterAccessLevel.h"

namespace Tidewell::Game {

struct BoosterHelpers {
    static std::string GetBoosterNameByBoosterType(BoosterType boosterType);
    static std::string GetBoosterHeaderTextByBoosterType(BoosterType boosterType);
    static std::string GetBoosterSloganTextByBoosterType(BoosterType boosterType);
    static std::string_view GetBoosterIconNameByBoosterType(BoosterType boosterType);

    // Whether `level` has reached the lowest unlock level of the list, in whatever order it comes (never empty
    // in the settings; an empty list unlocks nothing).
    static bool PlayerCanAccessBoosters(std::span<const BoosterAccessLevel> levels, int level);
};

}  // namespace Tidewell::Game
