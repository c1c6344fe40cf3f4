#pragma once
// One upgradable battle number: its value and the curves of its value and price per upgrade. After k
// upgrades the value is UpgradeModifler * k ^ ExponentModifler + StartValue + AdditiveValue * k; prices take
// the same shape on the counts before the purchase.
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

    StatFloatProperty() = default;
    StatFloatProperty(const StatFloatProperty&) = default;
    StatFloatProperty& operator=(const StatFloatProperty&) = default;
    virtual ~StatFloatProperty() = default;

    // "#0.##" below 10, "#0.#" below 100, "#0" otherwise; "%" after a percent value.
    virtual std::string ToString() const;
    // Half the permanent curve, on the battle upgrades alone.
    virtual float GetBattleUpgradePrice() const;
    virtual float GetUpgradePrice() const;
    virtual void Upgrade();
    // An upgrade for the current level only: the value counts the permanent and the battle upgrades.
    virtual void BattleUpgrade();
    StatFloatProperty Clone() const { return *this; }

    bool operator==(const StatFloatProperty& other) const;

    JSON_FIELDS(Value, Name, Description, UpgradesCount, BattleUpgradesCount, ExponentPriceModifler,
                UpgradePriceModifler, StartPrice, ExponentModifler, UpgradeModifler, AdditiveValue, StartValue,
                IsPercentValue)

protected:
    float CurveValue(int upgrades) const;
};

}  // namespace Tidewell
