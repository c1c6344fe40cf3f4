#pragma once
// A booster offer: the booster by name, its price in hard currency and the amount sold.
#include "core/Game/BoosterType.h"
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell {

struct BoostShopItem {
    std::string Type;
    int Price = 0;
    int Amount = 0;

    // `Type` read as a booster name, exactly; any other text throws std::runtime_error naming it.
    Game::BoosterType BoosterType() const { return Game::ParseBoosterType(Type); }

    JSON_FIELDS(Type, Price, Amount)
};

}  // namespace Tidewell
