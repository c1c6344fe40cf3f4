#pragma once
// What the piggy bank's info window explains: the box's thresholds and the factor on a level's coins.
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Events {

class PiggyBankInfoWindowOptions : public WindowOptions {
public:
    int MinHardCurrencyForReward = 0;
    int MaxHardCurrencyForReward = 0;
    int LevelReward = 0;
};

}  // namespace Tidewell::Events
