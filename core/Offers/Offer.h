#pragma once
// One time-limited offer of a catalogue product.
#include "core/Offers/OfferConditions.h"
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell::Offers {

struct Offer {
    int Id = 0;
    std::string Product;
    int Duration = 0;  // seconds the offer runs once started
    OfferConditions Conditions;
    std::string Sale;  // shown as it stands, not translated

    JSON_FIELDS(Id, Product, Duration, Conditions, Sale)
};

}  // namespace Tidewell::Offers
