#pragma once
// The extension for stores that are not the platform's own: a purchasing module registers stores by name,
// and a registered store answers four requests of the service and reports back through one callback.
//
//     class MyModule : public IPurchasingModule {
//         void Configure(IPurchasingBinder& binder) override { binder.RegisterStore("MyStore", store); }
//     };
//
// The service calls Initialize once, then RetrieveProducts with the configured products as this store
// knows them; the store answers OnSetupFailed or OnProductsRetrieved. A retrieved product that carries a
// receipt and a transaction id is a purchase still to be delivered: the service delivers it as bought
// right after the initialised notice. Purchase is answered OnPurchaseSucceeded or OnPurchaseFailed, and
// FinishTransaction follows each purchase the listener answered Complete. A store may call back inside a
// request or later; the service hands every notice to its listener from its own Pump. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/purchasing/Product.h"
#include "platform/purchasing/Purchasing.h"

namespace IAP {

// A configured product as one store sells it.
struct StoreProductDefinition {
    std::string Id;               // the catalogue id
    std::string StoreSpecificId;  // its id in this store
};

// One product the store sells, as retrieved.
struct ProductDescription {
    std::string StoreSpecificId;
    ProductMetadata Metadata;
    // Both set for a purchase that is paid and not yet delivered.
    std::optional<std::string> Receipt;
    std::optional<std::string> TransactionId;
};

struct PurchaseFailureDescription {
    std::string ProductId;  // the store-specific id
    PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;
    std::string Message;
};

class IStoreCallback {
public:
    virtual ~IStoreCallback() = default;
    virtual void OnSetupFailed(InitializationFailureReason reason) = 0;
    virtual void OnProductsRetrieved(std::vector<ProductDescription> products) = 0;
    virtual void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                                     const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const PurchaseFailureDescription& failure) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;
    // The callback outlives the store's use of it.
    virtual void Initialize(IStoreCallback& callback) = 0;
    virtual void RetrieveProducts(const std::vector<StoreProductDefinition>& definitions) = 0;
    virtual void Purchase(const StoreProductDefinition& definition, const std::string& developerPayload) = 0;
    virtual void FinishTransaction(const StoreProductDefinition& product, const std::string& transactionId) = 0;
};

class IPurchasingBinder {
public:
    virtual ~IPurchasingBinder() = default;
    // A null store registers nothing (a module that has no store on this platform).
    virtual void RegisterStore(const std::string& name, std::shared_ptr<IStore> store) = 0;
};

}  // namespace IAP
