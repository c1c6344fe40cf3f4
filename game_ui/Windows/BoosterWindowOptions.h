#pragma once
// What the booster intro and the booster-unlocked windows show: a booster and an amount. Not fixed.
#include "core/Game/BoosterType.h"
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Game {

class BoosterIntroWindowOptions : public WindowOptions {
public:
    int Amount = 0;
    BoosterType Type = BoosterType::Police;
};

class BoosterUnlockedWindowOptions : public WindowOptions {
public:
    BoosterType Type = BoosterType::Police;
    int Amount = 0;
};

}  // namespace Tidewell::Game
