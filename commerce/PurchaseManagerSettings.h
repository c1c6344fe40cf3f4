#pragma once
// The settings resource "Config/Products": the catalogue, in the order used everywhere.
#include "core/Purchasing/StoreProductPrototype.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Purchasing {

struct PurchaseManagerSettings {
    static constexpr const char* ResourceName = "Config/Products";
    std::vector<StoreProductPrototype> Products;

    JSON_FIELDS(Products)
};

}  // namespace Tidewell::Purchasing
