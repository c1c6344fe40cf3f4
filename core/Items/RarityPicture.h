#pragma once
// The picture of an item's rarity among the five a view is given, or null for a value outside them.
#include "core/Player/InventoryItem.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Meta {

inline const UI::SpriteRef* RarityPicture(ItemRare rarity, const UI::SpriteRef& common, const UI::SpriteRef& uncommon,
                                          const UI::SpriteRef& rare, const UI::SpriteRef& epic,
                                          const UI::SpriteRef& legendary) {
    switch (rarity) {
        case ItemRare::common:
            return &common;
        case ItemRare::uncommon:
            return &uncommon;
        case ItemRare::rare:
            return &rare;
        case ItemRare::epic:
            return &epic;
        case ItemRare::legendary:
            return &legendary;
    }
    return nullptr;
}

}  // namespace Tidewell::Meta
