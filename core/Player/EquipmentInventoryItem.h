#pragma once
// A piece of equipment; an equipped one adds its stats (not its resists) to the hero's.
#include "core/Player/InventoryItem.h"

#include <string>

namespace Tidewell {

struct EquipmentInventoryItem : InventoryItem {
    bool IsEquipped = false;
    float HpRegen = 0;
    float Health = 0;
    float Armor = 0;
    float AttackSpeed = 0;
    float AttackDamage = 0;
    float AttackRange = 0;
    float CritChance = 0;
    float CritMultipler = 0;
    float DodgeChance = 0;
    std::map<Elements, float> Resists;

    // One line per positive stat: the translated stat name, "<pos=85%>", the value as "#0.#".
    std::string GetTextStats() const;

    bool operator==(const EquipmentInventoryItem&) const = default;
    JSON_FIELDS_DERIVED(InventoryItem, IsEquipped, HpRegen, Health, Armor, AttackSpeed, AttackDamage, AttackRange,
                        CritChance, CritMultipler, DodgeChance, Resists)
};

}  // namespace Tidewell
