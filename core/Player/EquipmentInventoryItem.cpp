/*
 * Builds the stats text of an item from a fixed table, whose order is the order of the lines.
 */
#include "core/Player/EquipmentInventoryItem.h"

#include <fmt/format.h>

#include <utility>

#include "core/Localization/T.h"

namespace Tidewell {

std::string EquipmentInventoryItem::GetTextStats() const {
    const std::pair<const char*, float> stats[] = {
        {"HpRegen", HpRegen},         {"Health", Health},           {"Armor", Armor},
        {"AttackSpeed", AttackSpeed}, {"AttackDamage", AttackDamage}, {"AttackRange", AttackRange},
        {"CritChance", CritChance},   {"CritMultipler", CritMultipler}, {"DodgeChance", DodgeChance},
    };
    std::string text;
    for (const auto& [name, value] : stats) {
        if (value <= 0) continue;
        std::string number = fmt::format("{:.1f}", value);
        // The test looks at the rounded text: 12.0 and 2.96 print as 12 and 3, 12.5 stays, and
        // 0.04 still gets a line, with 0.
        if (number.ends_with(".0")) number.resize(number.size() - 2);
        if (!text.empty()) text += '\n';
        text += Localization::T::GetString(name) + "<pos=85%>" + number;
    }
    return text;
}

}  // namespace Tidewell
