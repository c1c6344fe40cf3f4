#pragma once
// A booster offer: the booster by name, its price in hard currency and the amount sold.
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell {

struct BoostShopItem {
    std::string Type;
    int Price = 0;
    int Amount = 0;

    JSON_FIELDS(Type, Price, Amount)
};

}  // namespace Tidewell
