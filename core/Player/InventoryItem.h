#pragma once
// The inventory's records: the common part, collected books and equipment. Enumerations are stored as numbers.
#include "core/Player/Elements.h"
#include "core/Player/MagicSchool.h"
#include "platform/json/Fields.h"

#include <map>
#include <string>

namespace Tidewell {

enum class InventoryItemType { Neck = 0, Ring = 1, Staff = 2, Roba = 3, Hat = 4, Boots = 5, Book = 6, CraftItem = 7 };
enum class ItemRare { common = 0, uncommon = 1, rare = 2, epic = 3, legendary = 4 };

struct InventoryItem {
    std::string ItemFullName;
    std::string ItemViewName;  // the picture name
    InventoryItemType Type = InventoryItemType::Neck;
    ItemRare Rare = ItemRare::common;

    bool operator==(const InventoryItem&) const = default;
    JSON_FIELDS(ItemFullName, ItemViewName, Type, Rare)
};

}  // namespace Tidewell
