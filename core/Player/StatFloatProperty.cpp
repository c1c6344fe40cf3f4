/*
 * Turns upgrade counts into values, prices and display text. Upgrade and BattleUpgrade recompute
 * Value from the curve for the new count instead of adding to the old one, so a Value set by other
 * means is replaced at the next upgrade.
 */
#include "core/Player/StatFloatProperty.h"

#include <fmt/format.h>

#include <cmath>

namespace Tidewell {
namespace {

// A fixed number of decimals with the trailing zeros (and a bare point) dropped.
std::string Trimmed(float value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Only a text with a point is trimmed, so 100 with no decimals stays 100.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative rounds to zero but keeps its sign: -0.001 gives -0.00, then -0.
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

std::string StatFloatProperty::ToString() const {
    // The range is chosen before rounding: 9.999 still gets two decimals, becomes 10.00 and is
    // shown as 10.
    const int decimals = Value < 10 ? 2 : Value < 100 ? 1 : 0;
    return Trimmed(Value, decimals) + (IsPercentValue ? "%" : "");
}

float StatFloatProperty::GetBattleUpgradePrice() const {
    return (UpgradePriceModifler * std::pow(static_cast<float>(BattleUpgradesCount), ExponentPriceModifler) +
            StartPrice) *
           0.5f;
}

float StatFloatProperty::GetUpgradePrice() const {
    return UpgradePriceModifler * std::pow(static_cast<float>(UpgradesCount), ExponentPriceModifler) + StartPrice;
}

float StatFloatProperty::CurveValue(int upgrades) const {
    // With k = 0 the power is 0 for a positive exponent, but pow(0, 0) is 1, so a zero exponent
    // adds UpgradeModifler even then.
    const auto k = static_cast<float>(upgrades);
    return UpgradeModifler * std::pow(k, ExponentModifler) + StartValue + AdditiveValue * k;
}

void StatFloatProperty::Upgrade() {
    ++UpgradesCount;
    Value = CurveValue(UpgradesCount);
}

void StatFloatProperty::BattleUpgrade() {
    ++BattleUpgradesCount;
    // With 3 permanent upgrades, the second battle upgrade takes the curve at 5.
    Value = CurveValue(UpgradesCount + BattleUpgradesCount);
}

bool StatFloatProperty::operator==(const StatFloatProperty& other) const {
    return Value == other.Value && Name == other.Name && Description == other.Description &&
           UpgradesCount == other.UpgradesCount && BattleUpgradesCount == other.BattleUpgradesCount &&
           ExponentPriceModifler == other.ExponentPriceModifler &&
           UpgradePriceModifler == other.UpgradePriceModifler && StartPrice == other.StartPrice &&
           ExponentModifler == other.ExponentModifler && UpgradeModifler == other.UpgradeModifler &&
           AdditiveValue == other.AdditiveValue && StartValue == other.StartValue &&
           IsPercentValue == other.IsPercentValue;
}

}  // namespace Tidewell
