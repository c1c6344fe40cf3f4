#pragma once
// The settings resource "Config/PiggyBankEvent": how the box fills and the product that sells it.
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell::Events {

struct PiggyBankEventSettings {
    static constexpr const char* ResourceName = "Config/PiggyBankEvent";
    int CurrencyRewardPerLevelMultiplier = 0;
    int MinHardCurrencyForReward = 0;
    int MaxHardCurrencyForReward = 0;
    int LossForAutoPush = 0;
    std::string StoreProductID;

    JSON_FIELDS(CurrencyRewardPerLevelMultiplier, MinHardCurrencyForReward, MaxHardCurrencyForReward, LossForAutoPush,
                StoreProductID)
};

}  // namespace Tidewell::Events
