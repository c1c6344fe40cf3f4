#pragma once
// The catalogue of "Config/Products" as StoreProduct objects, and the one way to buy them: it registers the
// products with the purchasing service, starts purchases, has the injected fulfillment check and grant what
// the store reports bought, and turns the service's notices into three events.
//
//     Engine::Connection c = purchaseManager.ProductPurchased.Add([](const StoreProductPtr& p) { ... });
//     if (purchaseManager.Initialized()) purchaseManager.Buy("coins_1");
//
// ProductPurchased is raised after the purchase has been granted and the profile saved; ProductPurchaseFailed
// for every failure (store error, cancel, refused receipt, pending answer, a buy before readiness or while
// another purchase is open), with the catalogue product or null for an id outside the catalogue.
// Events reach the handlers added when the raise began, in order. One instance for the run; main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commerce/IPurchaseFulfillment.h"
#include "commerce/PurchaseManagerSettings.h"
#include "core/Purchasing/StoreProduct.h"
#include "platform/engine/Event.h"
#include "platform/inject/Inject.h"
#include "platform/purchasing/Purchasing.h"

namespace Tidewell::Purchasing {

using StoreProductPtr = std::shared_ptr<StoreProduct>;

class PurchaseManager final : public IAP::IStoreListener {
public:
    INJECT(PurchaseManager(std::shared_ptr<PurchaseManagerSettings> settings, IAP::IPurchasingService& service,
                           IPurchaseFulfillment& fulfillment));
    PurchaseManager(const PurchaseManager&) = delete;
    PurchaseManager& operator=(const PurchaseManager&) = delete;

    Engine::Event<StoreProductPtr> ProductPurchaseInitiated;
    Engine::Event<StoreProductPtr> ProductPurchased;
    Engine::Event<StoreProductPtr> ProductPurchaseFailed;

    // True once the store is ready; never goes back.
    bool Initialized() const { return _initialized; }
    // True from a Buy until its outcome.
    bool PurchaseInProgress() const { return _purchaseOpen; }
    // The store that the standard module serves; NotSpecified when it is not used.
    IAP::AppStore CurrentStore() const { return _currentStore; }

    // Once: registers the catalogue and starts the service.
    void Initialize(bool useStandartPurchasingModule,
                    std::vector<std::shared_ptr<IAP::IPurchasingModule>> restPurchasingModules);

    // New lists in catalogue order; empty before Initialize.
    std::vector<StoreProductPtr> GetAllProducts() const { return _products; }
    std::vector<StoreProductPtr> GetProductsByType(const std::string& type) const;
    // The first product with that id, or null.
    StoreProductPtr GetProductById(const std::string& productId) const;
    void Buy(const std::string& productId);

    // IAP::IStoreListener
    void OnInitializeFailed(IAP::InitializationFailureReason reason) override;
    IAP::PurchaseProcessingResult ProcessPurchase(const IAP::Product& product) override;
    void OnPurchaseFailed(const IAP::Product& product, IAP::PurchaseFailureReason reason) override;
    void OnInitialized(IAP::IStoreController& controller) override;

private:
    void Fail(const StoreProductPtr& product);

    std::shared_ptr<PurchaseManagerSettings> _settings;
    IAP::IPurchasingService& _service;
    IPurchaseFulfillment& _fulfillment;
    bool _initialized = false;
    bool _initializeCalled = false;
    bool _purchaseOpen = false;
    std::vector<StoreProductPtr> _products;
    IAP::AppStore _currentStore = IAP::AppStore::NotSpecified;
    IAP::IStoreController* _controller = nullptr;
};

}  // namespace Tidewell::Purchasing
