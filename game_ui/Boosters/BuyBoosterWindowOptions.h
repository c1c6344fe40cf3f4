#pragma once
// Which booster the buy-booster window offers.
#include "core/Game/BoosterType.h"
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Game {

class BuyBoosterWindowOptions : public WindowOptions {
public:
    BoosterType Type = BoosterType::Police;
};

}  // namespace Tidewell::Game
