#pragma once
// The payouts of one product of the sale chain.
#include "events/SaleChainEventPayout.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Events {

struct SaleChainEventReward {
    std::vector<SaleChainEventPayout> Payouts;

    JSON_FIELDS(Payouts)
};

}  // namespace Tidewell::Events
