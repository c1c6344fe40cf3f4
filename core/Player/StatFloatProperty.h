#pragma once
// One upgradable battle number: its value and the curves of its value and price per upgrade.
// The curves and upgrades themselves are applied by the battle and the trainers.
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell {

struct StatFloatProperty {
    float Value = 0;
    std::string Name;
    std::string Description;
    int UpgradesCount = 0;
    int BattleUpgradesCount = 0;
    float ExponentPriceModifler = 0;
    float UpgradePriceModifler = 0;
    float StartPrice = 0;
    float ExponentModifler = 0;
    float UpgradeModifler = 0;
    float AdditiveValue = 0;
    float StartValue = 0;
    bool IsPercentValue = false;

    JSON_FIELDS(Value, Name, Description, UpgradesCount, BattleUpgradesCount, ExponentPriceModifler,
                UpgradePriceModifler, StartPrice, ExponentModifler, UpgradeModifler, AdditiveValue, StartValue,
                IsPercentValue)
};

}  // namespace Tidewell
