#pragma once
// One location of the map in map order: one cell of the locations scroll.
#include "core/Meta/LocationUnlockReward.h"
#include "lobby/Map/LevelViewData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tidewell::Meta {

struct LocationScrollData {
    int Id = 0;  // -1: the final pseudo-location
    // What a chip's click runs (with the chip's level).
    std::function<void(int)> OnPlayButtonClick = [](int) {};
    bool LocationBottomPart = false;
    std::vector<LevelViewData> Levels;  // empty for the final pseudo-location
    std::string LocationName;
    // The previous location's reward (null for the first); the last location's for the final one.
    std::shared_ptr<const LocationUnlockReward> LocationUnlockBonus;
    bool IsLocked = false;
    bool HasIsland = false;
    bool IsFinished = false;
    bool FinalLocation = false;
    bool WillUnlock = false;
    bool WillComplete = false;
    bool HasAnimations = false;
};

}  // namespace Tidewell::Meta
