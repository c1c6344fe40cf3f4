#pragma once
// The lucky-camera live event. Only its reward record is here so far: what a level is entered with when the
// event pays boosters or extra moves.
#include <vector>

#include "board/BonusElementType.h"

namespace Tidewell::Events {

class LuckyCameraEvent {
public:
    struct Reward {
        std::vector<Game::BonusElementType> Boosters;
        int ExtraMoves = 0;
    };
};

}  // namespace Tidewell::Events
