#pragma once
// The settings resource "Config/Products": the catalogue, in the order used everywhere.
#include "commerce/StoreProductPrototype.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Purchasing {

struct PurchaseManagerSettings {
    std::vector<StoreProductPrototype> Products;

    JSON_FIELDS(Products)
};

}  // namespace Tidewell::Purchasing
