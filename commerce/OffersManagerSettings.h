#pragma once
// The settings resource "Config/Offers": the offers, in the order they are tried.
#include "commerce/Offer.h"
#include "platform/json/Fields.h"

#include <vector>

namespace Tidewell::Offers {

struct OffersManagerSettings {
    std::vector<Offer> Offers;

    JSON_FIELDS(Offers)
};

}  // namespace Tidewell::Offers
