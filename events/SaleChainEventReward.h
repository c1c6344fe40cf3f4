#pragma once
// The payouts of one product of the sale chain.
#include "platform/json/Fields.h"
#include "events/SaleChainEventPayout.h"

#include <vector>

namespace Tidewell::Events {

struct SaleChainEventReward {
    std::vector<SaleChainEventPayout> Payouts;

    JSON_FIELDS(Payouts)
};

}  // namespace Tidewell::Events
