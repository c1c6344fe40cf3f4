#pragma once
// One payout of a sale-chain product, replacing the catalogue payouts.
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell::Events {

struct SaleChainEventPayout {
    std::string Type;
    std::string Subtype;
    int Amount = 0;

    JSON_FIELDS(Type, Subtype, Amount)
};

}  // namespace Tidewell::Events
