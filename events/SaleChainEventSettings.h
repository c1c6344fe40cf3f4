#pragma once
// The settings resource "Config/SaleChainEvent": the products in buying order and their rewards by index.
#include "events/SaleChainEventReward.h"
#include "platform/json/Fields.h"

#include <string>
#include <vector>

namespace Tidewell::Events {

struct SaleChainEventSettings {
    static constexpr const char* ResourceName = "Config/SaleChainEvent";
    std::vector<std::string> StoreProductIDs;
    std::vector<SaleChainEventReward> Rewards;

    JSON_FIELDS(StoreProductIDs, Rewards)
};

}  // namespace Tidewell::Events
