#pragma once
// What the profile load asks of the personal offers. Nothing implements it until the offers manager exists;
// the load takes it as optional and, without it, leaves the stored offer as it is.
#include "core/Offers/Offer.h"

namespace Tidewell::Offers {

class IOffersManager {
public:
    virtual ~IOffersManager() = default;
    // The configured offer of that id; none when there is no such offer.
    virtual const Offer* GetOfferById(int id) const = 0;
};

}  // namespace Tidewell::Offers
