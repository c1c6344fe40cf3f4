#pragma once
// The checks a level file from outside must pass before it is played: wave counts within the wave list,
// nothing negative, star thresholds within the waves, and every wave that can start able to draw an enemy.
#include <optional>
#include <string>

#include "core/Levels/Level.h"

namespace Tidewell::Game {

class LevelDataCheck {
public:
    // What is wrong with `data`, or none when it can be played.
    static std::optional<std::string> Check(const LevelData& data);
};

}  // namespace Tidewell::Game
