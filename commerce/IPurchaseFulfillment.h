#pragma once
// What the purchase manager asks of the game for a purchase the store reports: is its receipt good, and
// grant it. Bound in the project container (PurchaseFulfillment); main thread only.
#include <memory>

#include "core/Purchasing/StoreProduct.h"
#include "platform/purchasing/Purchasing.h"

namespace Tidewell::Purchasing {

class IPurchaseFulfillment {
public:
    virtual ~IPurchaseFulfillment() = default;

    // The receipt check of the store's record of a bought product, given the current store kind.
    virtual bool ValidatePurchase(IAP::AppStore store, const IAP::Product& product) = 0;
    // Grants a bought product; Pending asks the store to deliver it again later.
    virtual IAP::PurchaseProcessingResult ProcessPurchase(const std::shared_ptr<StoreProduct>& product) = 0;
};

}  // namespace Tidewell::Purchasing
