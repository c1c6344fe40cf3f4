#pragma once
// What unlocking the location after this one (or finishing the map after the last) grants.
#include "platform/json/Fields.h"

#include <string>
#include <vector>

namespace Tidewell::Meta {

struct LocationUnlockReward {
    int HardCurrency = 0;
    int InfinityLives = 0;  // seconds of unlimited lives
    std::vector<std::string> Boosters;

    JSON_FIELDS(HardCurrency, InfinityLives, Boosters)
};

}  // namespace Tidewell::Meta
