#pragma once
// The reward of one moves chest; booster names are parsed when the reward is granted.
#include "platform/json/Fields.h"

#include <string>
#include <vector>

namespace Tidewell {

struct MovesChestReward {
    int HardCurrency = 0;
    int InfinityLives = 0;  // seconds of unlimited lives
    std::vector<std::string> Boosters;

    JSON_FIELDS(HardCurrency, InfinityLives, Boosters)
};

}  // namespace Tidewell
