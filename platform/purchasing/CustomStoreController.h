#pragma once
// Runs one registered custom store for the purchasing service: it answers the listener's controller
// requests with the store's requests and turns the store's reports into the listener's notices, each
// handed to `post` (the service delivers them from its Pump, never inside the call that asked).
// Receipts take the service's form {"Store": name, "TransactionID": id, "Payload": the store's receipt}.
// Only products the store retrieved can be bought; one purchase is open at a time.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/purchasing/CustomStore.h"
#include "platform/purchasing/Purchasing.h"

namespace IAP {

class CustomStoreController final : public IStoreController, public IStoreCallback {
public:
    using Post = std::function<void(std::function<void()>)>;

    CustomStoreController(std::string storeName, std::shared_ptr<IStore> store, IStoreListener& listener,
                          const std::vector<ProductDefinition>& products, Post post);
    CustomStoreController(const CustomStoreController&) = delete;
    CustomStoreController& operator=(const CustomStoreController&) = delete;

    // Initialises the store and asks it for the products.
    void Start();
    const std::string& StoreName() const { return _storeName; }

    // IStoreController
    const std::vector<Product>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Product& product) override;

    // IStoreCallback
    void OnSetupFailed(InitializationFailureReason reason) override;
    void OnProductsRetrieved(std::vector<ProductDescription> products) override;
    void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                             const std::string& transactionId) override;
    void OnPurchaseFailed(const PurchaseFailureDescription& failure) override;

private:
    const StoreProductDefinition* DefinitionOf(const std::string& storeSpecificId) const;
    Product* FindById(const std::string& productId);
    std::string WrapReceipt(const std::string& receipt, const std::string& transactionId) const;
    void Deliver(const std::string& productId, const std::string& receipt, const std::string& transactionId);

    std::string _storeName;
    IStoreListener& _listener;
    Post _post;
    std::vector<StoreProductDefinition> _definitions;
    std::vector<Product> _products;
    bool _started = false;
    bool _retrieved = false;
    std::optional<std::string> _open;  // the catalogue id being bought, until its report
    // Last: the store calls back into this controller, so it ends first.
    std::shared_ptr<IStore> _store;
};

}  // namespace IAP
