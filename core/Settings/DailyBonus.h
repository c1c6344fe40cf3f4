#pragma once
// One bag of the daily-bonus calendar: seven day rewards, day 1 first.
#include "platform/json/Fields.h"

#include <string>
#include <vector>

namespace Tidewell {

struct DailyBonus {
    // One day's reward; also the additional rewards of the points bar.
    struct Reward {
        int HardCurrency = 0;
        int InfinityLives = 0;              // seconds of unlimited lives
        std::vector<std::string> Boosters;  // booster names; a name may repeat
        JSON_FIELDS(HardCurrency, InfinityLives, Boosters)
    };

    int Id = 0;
    std::vector<Reward> Rewards;

    JSON_FIELDS(Id, Rewards)
};

}  // namespace Tidewell
