#pragma once
// One thing a purchase grants: "HardCurrency", "SoftCurrency", "Booster" (Subtype: the booster) or
// "InfinityLives" (Amount in seconds).
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell::Purchasing {

struct StoreProductPayout {
    std::string Type;
    std::string Subtype;
    int Amount = 0;

    JSON_FIELDS(Type, Subtype, Amount)
};

}  // namespace Tidewell::Purchasing
