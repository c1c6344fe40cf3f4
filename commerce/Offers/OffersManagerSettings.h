#pragma once
// The settings resource "Config/Offers": the offers, in the order they are tried.
#include "core/Offers/Offer.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Offers {

struct OffersManagerSettings {
    static constexpr const char* ResourceName = "Config/Offers";
    std::vector<Offer> Offers;

    JSON_FIELDS(Offers)
};

}  // namespace Tidewell::Offers
