#pragma once
// The lucky-camera live event. Only the reward it hands to a level exists so far: the event itself comes
// with the live events.
#include <vector>

#include "board/BonusElementType.h"

namespace Tidewell::Events {

class LuckyCameraEvent {
public:
    // The bonus a level starts with: the first booster becomes the level's start booster.
    struct Reward {
        std::vector<Game::BonusElementType> Boosters;
        int ExtraMoves = 0;
    };
};

}  // namespace Tidewell::Events
