#pragma once
// The bonus a level starts with from the lucky-camera live event (`LuckyCameraEvent::Reward`): the first
// booster becomes the level's start booster. Here, beneath the events, because the game scene's start
// options carry it.
#include <vector>

#include "core/Game/BonusElementType.h"

namespace Tidewell::Game {

struct LuckyCameraReward {
    std::vector<BonusElementType> Boosters;
    int ExtraMoves = 0;
};

}  // namespace Tidewell::Game
