#pragma once
// The configured offers as the game reads them: the list in the order they are tried, one by its id, and
// whether an offer started since the flag was last cleared. The profile load takes it as optional and,
// without it, leaves the stored offer as it is.
#include <vector>

#include "core/Offers/Offer.h"

namespace Tidewell::Offers {

class IOffersManager {
public:
    virtual ~IOffersManager() = default;
    virtual const std::vector<Offer>& GetOffers() const = 0;
    // The first configured offer of that id; none when there is no such offer.
    virtual const Offer* GetOfferById(int id) const = 0;
    // Set whenever an offer starts.
    virtual bool New() const = 0;
    virtual void SetNew(bool value) = 0;
};

}  // namespace Tidewell::Offers
