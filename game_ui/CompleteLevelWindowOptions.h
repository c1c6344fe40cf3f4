#pragma once
// What the completion window of a won level shows. Fixed: a click on the backdrop does not close it.
#include <string>

#include "core/Windows/WindowOptions.h"

namespace Tidewell::Game {

class CompleteLevelWindowOptions : public WindowOptions {
public:
    CompleteLevelWindowOptions() { Fixed = true; }

    std::string LevelId;
    int TotalScore = 0;  // carried, not shown
    int Coins = 0;       // shown and handed to the lobby
    int Stars = 0;
};

}  // namespace Tidewell::Game
