#pragma once
// Booster units grouped by type, in the order each type first appears: {Bomb, Bomb, Joker} is
// {(Bomb, 2), (Joker, 1)}.
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/Game/BoosterType.h"

namespace Tidewell::Meta {

inline std::vector<std::pair<Game::BoosterType, int>> GroupBoosters(std::span<const Game::BoosterType> boosters) {
    std::vector<std::pair<Game::BoosterType, int>> groups;
    for (Game::BoosterType type : boosters) {
        auto found =
            std::find_if(groups.begin(), groups.end(), [type](const auto& group) { return group.first == type; });
        if (found != groups.end()) ++found->second;
        else groups.emplace_back(type, 1);
    }
    return groups;
}

}  // namespace Tidewell::Meta
