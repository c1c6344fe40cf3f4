#pragma once
// The settings resource "Config/Offers": the offers, in the order they are tried.
#include "platform/json/Fields.h"
#include "commerce/Offer.h"

#include <vector>

namespace Tidewell::Offers {

struct OffersManagerSettings {
    std::vector<Offer> Offers;

    JSON_FIELDS(Offers)
};

}  // namespace Tidewell::Offers
