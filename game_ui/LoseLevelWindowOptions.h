#pragma once
// What the window of a lost level shows. Fixed: a click on the backdrop does not close it.
#include <string>

#include "core/Windows/WindowOptions.h"

namespace Tidewell::Game {

class LoseLevelWindowOptions : public WindowOptions {
public:
    LoseLevelWindowOptions() { Fixed = true; }

    std::string LevelId;  // carried, not shown
    int Reward = 0;       // the level currency collected before the loss
};

}  // namespace Tidewell::Game
