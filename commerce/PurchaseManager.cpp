/*
 * Keeps one StoreProduct per configured prototype and takes a purchase through its stages:
 * Initialize hands the definitions to the service, OnInitialized brings back the controller, and
 * Buy starts a purchase on that controller. The outcome returns through ProcessPurchase or
 * OnPurchaseFailed, which look the record up by id and raise an event. _purchaseOpen ties the two
 * halves together: Buy sets it, and each outcome clears it before its event is raised.
 */
#include "commerce/PurchaseManager.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"

namespace Tidewell::Purchasing {

PurchaseManager::PurchaseManager(std::shared_ptr<PurchaseManagerSettings> settings, IAP::IPurchasingService& service,
                                 IPurchaseFulfillment& fulfillment)
    : _settings(std::move(settings)), _service(service), _fulfillment(fulfillment) {}

void PurchaseManager::Initialize(bool useStandartPurchasingModule,
                                 std::vector<std::shared_ptr<IAP::IPurchasingModule>> restPurchasingModules) {
    if (_initializeCalled) throw std::logic_error("PurchaseManager is initialised once");
    // Set before any work, so a call that throws halfway cannot be repeated either; a second run
    // would append the catalogue to _products again.
    _initializeCalled = true;

    IAP::ConfigurationBuilder configuration;
    configuration.Modules = std::move(restPurchasingModules);
    if (useStandartPurchasingModule) {
        auto standard = _service.StandardModule();
        // Read while the pointer is still held: the push_back below moves it away and leaves it
        // null.
        _currentStore = standard->Store();
        configuration.Modules.push_back(std::move(standard));
    }
    for (const auto& prototype : _settings->Products) {
        _products.push_back(std::make_shared<StoreProduct>(prototype));
        IAP::ProductDefinition definition;
        definition.Id = prototype.ID;
        if (prototype.StoreSpecificIDs)
            for (const auto& specific : *prototype.StoreSpecificIDs)
                definition.StoreSpecificIds.emplace(specific.Store, specific.ID);
        configuration.Products.push_back(std::move(definition));
    }
    // Comes last because the service answers through the listener methods, and those look products
    // up in _products.
    _service.Initialize(*this, std::move(configuration));
}

std::vector<StoreProductPtr> PurchaseManager::GetProductsByType(const std::string& type) const {
    std::vector<StoreProductPtr> found;
    for (const auto& product : _products)
        if (product->ProductType() == type) found.push_back(product);
    return found;
}

StoreProductPtr PurchaseManager::GetProductById(const std::string& productId) const {
    for (const auto& product : _products)
        if (product->ID() == productId) return product;
    return nullptr;
}

void PurchaseManager::Fail(const StoreProductPtr& product) {
    // Cleared before the event, so a handler may call Buy from inside it without being refused.
    _purchaseOpen = false;
    ProductPurchaseFailed.Raise(product);
}

void PurchaseManager::Buy(const std::string& productId) {
    auto product = GetProductById(productId);
    // The callers check readiness and open purchases; one that does not still hears of its failure.
    if (!_initialized || _controller == nullptr) {
        Engine::Log::Warning("Purchase of {0} before the purchase manager is initialized", productId);
        ProductPurchaseFailed.Raise(product);
        return;
    }
    if (_purchaseOpen) {
        Engine::Log::Warning("Purchase of {0} refused: another purchase is open", productId);
        ProductPurchaseFailed.Raise(product);
        return;
    }
    // Set before the controller is called: if the outcome arrived inside InitiatePurchase, setting
    // the flag afterwards would leave it true with no outcome left to clear it, and later buys
    // would be refused.
    _purchaseOpen = true;
    _controller->InitiatePurchase(productId);
    ProductPurchaseInitiated.Raise(product);
}

void PurchaseManager::OnInitializeFailed(IAP::InitializationFailureReason reason) {
    // _initialized stays false, so Buy keeps answering with ProductPurchaseFailed.
    Engine::Log::Warning("Purchase manager initialization failed: {0}", IAP::ToString(reason));
}

void PurchaseManager::OnInitialized(IAP::IStoreController& controller) {
    _initialized = true;
    _controller = &controller;
    // Records with an id outside the catalogue are skipped, and products the store does not report
    // are left as they were.
    for (const auto& record : controller.Products())
        if (auto product = GetProductById(record.Id)) product->SetInternalProduct(record);
}

IAP::PurchaseProcessingResult PurchaseManager::ProcessPurchase(const IAP::Product& record) {
    auto product = GetProductById(record.Id);
    if (!product) {
        // Nothing to grant for it; Complete so the store does not hand it over again.
        Engine::Log::Error("Purchase of {0} is not in the catalogue: nothing is granted", record.Id);
        Fail(nullptr);
        return IAP::PurchaseProcessingResult::Complete;
    }
    // The record carries the receipt and transaction of this purchase.
    product->SetInternalProduct(record);
    // _currentStore is still NotSpecified here when the standard module is not used.
    if (!_fulfillment.ValidatePurchase(_currentStore, record)) {
        Engine::Log::Error("Purchase validation failed");
        Fail(product);
        return IAP::PurchaseProcessingResult::Complete;
    }
    const auto result = _fulfillment.ProcessPurchase(product);
    _purchaseOpen = false;
    if (result == IAP::PurchaseProcessingResult::Complete) {
        ProductPurchased.Raise(product);
        return IAP::PurchaseProcessingResult::Complete;
    }
    // Any answer but Complete is a failure for the game and Pending for the store, which leaves
    // the purchase unfinished there.
    ProductPurchaseFailed.Raise(product);
    return IAP::PurchaseProcessingResult::Pending;
}

void PurchaseManager::OnPurchaseFailed(const IAP::Product& record, IAP::PurchaseFailureReason reason) {
    Engine::Log::Error("Purchase failed: {0}", IAP::ToString(reason));
    Fail(GetProductById(record.Id));
}

}  // namespace Tidewell::Purchasing
