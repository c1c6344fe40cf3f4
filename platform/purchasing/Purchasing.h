#pragma once
// The in-app purchasing service as the game uses it.
//
//     ConfigurationBuilder config;
//     config.Modules.push_back(service.StandardModule());           // the first module is the primary one
//     config.Products.push_back({"coins_1", {{"GooglePlay", "coins.one"}}});
//     service.Initialize(listener, std::move(config));
//     ... listener.OnInitialized(controller) arrives on a later Pump ...
//     controller.InitiatePurchase("coins_1");
//     ... listener.ProcessPurchase(product) -> Complete (the store forgets it) or Pending (asked again later)
//
// Every notice reaches the listener on the main thread, from Pump(), never inside the call that asked.
// A purchase answered Pending stays with the store until ConfirmPendingPurchase, and is delivered again at the
// next start. The listener must outlive the service's use of it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/Product.h"

namespace IAP {

// Stores as the service numbers them.
enum class AppStore : int { NotSpecified = 0, GooglePlay = 1, AmazonAppStore = 2, AppleAppStore = 6, Fake = 9 };

enum class PurchaseProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    // Paid, but the store holds the delivery back (it comes at a later start).
    Deferred,
    Unknown,
};

// The reason's name ("UserCancelled").
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

// One product registered with the service. Every product here is consumable: it can be bought any number of times.
struct ProductDefinition {
    std::string Id;
    // Store name -> the product's id in that store; a store not listed sells it under Id.
    std::map<std::string, std::string> StoreSpecificIds;
};

class IPurchasingBinder;

// A way to reach stores. The service's own standard module serves the platform's store; other modules are
// the game's own and register their stores by name in Configure (CustomStore.h).
class IPurchasingModule {
public:
    virtual ~IPurchasingModule() = default;
    virtual std::string Name() const = 0;
    // The platform store it serves; NotSpecified for a module of custom stores.
    virtual AppStore Store() const = 0;
    // Registers the module's stores, once, when the service starts.
    virtual void Configure(IPurchasingBinder& binder) { (void)binder; }
};

struct ConfigurationBuilder {
    // The first is the primary module; the others are added to it.
    std::vector<std::shared_ptr<IPurchasingModule>> Modules;
    std::vector<ProductDefinition> Products;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    // The store's records, in the order registered.
    virtual const std::vector<Product>& Products() const = 0;
    // Starts buying the product registered under `productId`; the outcome comes as a notice.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Ends a purchase that was answered Pending.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A purchase the store reports as paid, whether asked for in this run or left unfinished before.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(IStoreController& controller) = 0;
};

// Checks a receipt on the device. False is a security failure: the receipt was not issued for this
// application by the store.
class IReceiptValidator {
public:
    virtual ~IReceiptValidator() = default;
    virtual bool Validate(const std::string& receipt) const = 0;
};

class IPurchasingService {
public:
    virtual ~IPurchasingService() = default;
    virtual std::shared_ptr<IPurchasingModule> StandardModule() = 0;
    // Once. The first store a module registers (modules in order) serves; without one the standard module
    // serves when the configuration holds it, else the start is refused (PurchasingUnavailable).
    virtual void Initialize(IStoreListener& listener, ConfigurationBuilder configuration) = 0;
    // The local receipt check for this application's receipts of the standard store.
    virtual std::unique_ptr<IReceiptValidator> CreateValidator(const std::string& bundleId) const = 0;
    // Delivers the notices that are due (main thread, once a frame).
    virtual void Pump() = 0;
};

}  // namespace IAP
