#pragma once
// The sale-chain event as commerce uses it: the payouts of the chain step that a product id sells.
#include <string>
#include <vector>

#include "events/BaseGameEvent.h"
#include "events/SaleChainEventPayout.h"

namespace Tidewell::Events {

class SaleChainEvent : public BaseGameEvent {
public:
    // The payouts of the step whose product id is `productId` (one of the settings' StoreProductIDs).
    virtual std::vector<SaleChainEventPayout> GetCurrentPayout(const std::string& productId) const = 0;
};

}  // namespace Tidewell::Events
