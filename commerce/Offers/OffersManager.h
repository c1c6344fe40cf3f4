/*
 * Serves the settings' offer list without copying it and carries one flag beside it, which
 * TryAddOfferCommand raises when it starts an offer.
 */
#pragma once
// The offers of "Config/Offers", one instance for the run under IOffersManager.
#include <memory>
#include <vector>

#include "commerce/Offers/OffersManagerSettings.h"
#include "core/Offers/IOffersManager.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Offers {

class OffersManager final : public IOffersManager {
public:
    INJECT(OffersManager(std::shared_ptr<OffersManagerSettings> settings)) : _settings(std::move(settings)) {}

    // Returns a reference into the shared settings, which this object keeps alive through its
    // shared pointer.
    const std::vector<Offer>& GetOffers() const override { return _settings->Offers; }
    const Offer* GetOfferById(int offerId) const override;
    bool New() const override { return _new; }
    void SetNew(bool value) override { _new = value; }

private:
    std::shared_ptr<OffersManagerSettings> _settings;
    // Lives in memory only and starts false with each new instance.
    bool _new = false;
};

}  // namespace Tidewell::Offers
