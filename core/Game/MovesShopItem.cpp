/*
 * Converts the item's booster and bonus names into enum values on first request and keeps the
 * results. Changing the name lists after that does not change what the accessors return.
 */
#include "core/Game/MovesShopItem.h"

#include <stdexcept>
#include <string_view>

namespace Tidewell::Game {

namespace {

BonusElementType ParseBonusElementType(std::string_view name) {
    if (name == "Police") return BonusElementType::Police;
    if (name == "Bomb") return BonusElementType::Bomb;
    if (name == "Joker") return BonusElementType::Joker;
    throw std::runtime_error("Unknown bonus element type \"" + std::string(name) + "\"");
}

}  // namespace

const std::vector<BoosterType>& MovesShopItem::BoostersTypes() const {
    // The optional tells "not read yet" from "read and empty", so an item without boosters is also
    // converted only once.
    if (!_boostersTypes) {
        std::vector<BoosterType> types;
        for (const auto& name : Boosters) types.push_back(ParseBoosterType(name));
        _boostersTypes = std::move(types);
    }
    return *_boostersTypes;
}

const std::vector<BonusElementType>& MovesShopItem::BonusElementsTypes() const {
    if (!_bonusElementsTypes) {
        std::vector<BonusElementType> types;
        for (const auto& name : BonusElements) types.push_back(ParseBonusElementType(name));
        // Stored only after every name has parsed: if one throws, the cache stays unset and the
        // next call tries again.
        _bonusElementsTypes = std::move(types);
    }
    return *_bonusElementsTypes;
}

}  // namespace Tidewell::Game
