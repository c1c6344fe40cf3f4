#pragma once
// The request to fetch and launch one level.
#include <optional>
#include <string>

#include "core/Game/LevelType.h"

namespace Tidewell::Game {

class PrefetchOptions {
public:
    int Id = 0;
    int Cohort = 0;
    LevelType Type = LevelType::MainChain;
    std::optional<std::string> LevelId;  // set by the prefetch to Id in decimal
};

}  // namespace Tidewell::Game
