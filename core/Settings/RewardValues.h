#pragma once
// The worth in points of one unit of each reward kind; the event reward views pick their look by it.
#include "platform/json/Fields.h"

namespace Tidewell {

struct RewardValues {
    int EndlessLife = 0;
    int HardCurrency = 0;
    int Joker = 0;
    int Police = 0;
    int Bomb = 0;

    JSON_FIELDS(EndlessLife, HardCurrency, Joker, Police, Bomb)
};

}  // namespace Tidewell
