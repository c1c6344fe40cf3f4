/*
 * Looks an offer up by walking the settings list in order, so the first entry wins if two share an
 * id.
 */
#include "commerce/Offers/OffersManager.h"

namespace Tidewell::Offers {

// The pointer aims into the settings' own vector, so it holds only while that list stays
// unchanged; null means no such id.
const Offer* OffersManager::GetOfferById(int offerId) const {
    for (const Offer& offer : _settings->Offers)
        if (offer.Id == offerId) return &offer;
    return nullptr;
}

}  // namespace Tidewell::Offers
