#pragma once
// The items the inventory window lists, all of one type. They are the profile's own records (equipping
// changes them), so they must outlive the window; the lobby never changes the profile's item list while
// a window is open.
#include <vector>

#include "core/Player/EquipmentInventoryItem.h"
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Meta {

class PlayerInventoryWindowOptions : public WindowOptions {
public:
    std::vector<EquipmentInventoryItem*> Items;
    InventoryItemType ItemsType = InventoryItemType::Neck;
};

}  // namespace Tidewell::Meta
