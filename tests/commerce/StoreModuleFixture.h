/*
 * Lets a test run a purchasing module by hand: Start passes the module and its catalogue to the
 * service, which calls back into the recording listener. The listener's controller stays null
 * until initialisation succeeds, and purchases are started through it afterwards. Nothing moves
 * between calls to Frames, so a test has to keep running frames until the outcome it waits for has
 * been recorded.
 */
#pragma once
// A store module run through the desktop's purchasing service, as the purchase manager would drive it: the
// service's notices are recorded, and frames pump the page stand-in, the service and the engine.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/purchasing/LocalStore.h"
#include "platform/social/LocalPage.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {

class RecordingListener final : public IAP::IStoreListener {
public:
    // Strings are copied out of the product, so a record does not depend on it later. A missing
    // receipt or transaction id is stored as an empty string.
    struct Processed {
        std::string Id;
        std::string Receipt;
        std::string TransactionId;
    };
    struct Failed {
        std::string Id;
        IAP::PurchaseFailureReason Reason;
    };

    void OnInitializeFailed(IAP::InitializationFailureReason reason) override { InitFailures.push_back(reason); }
    IAP::PurchaseProcessingResult ProcessPurchase(const IAP::Product& product) override {
        Purchases.push_back({product.Id, product.Receipt.value_or(""), product.TransactionId.value_or("")});
        // Complete unless the test sets another Answer before the purchase arrives.
        return Answer;
    }
    void OnPurchaseFailed(const IAP::Product& product, IAP::PurchaseFailureReason reason) override {
        Failures.push_back({product.Id, reason});
    }
    // Only the address is kept; the listener does not own the controller.
    void OnInitialized(IAP::IStoreController& controller) override { Controller = &controller; }

    const IAP::Product* Find(const std::string& id) const {
        // The result is null before initialisation as well as for an unknown id, so a test that
        // must tell the two apart checks Controller first.
        if (Controller == nullptr) return nullptr;
        for (const auto& product : Controller->Products())
            if (product.Id == id) return &product;
        return nullptr;
    }

    IAP::PurchaseProcessingResult Answer = IAP::PurchaseProcessingResult::Complete;
    IAP::IStoreController* Controller = nullptr;
    std::vector<IAP::InitializationFailureReason> InitFailures;
    std::vector<Processed> Purchases;
    std::vector<Failed> Failures;
};

// Service is declared last: it is built from Folder's path and destroyed while the folder and the
// listener it reports to still exist.
struct StoreModuleRun {
    Engine::Runtime Runtime{Engine::TimingMode::Virtual};
    TestKit::TempFolder Folder;
    Social::LocalPage Page;
    RecordingListener Listener;
    std::unique_ptr<IAP::LocalStore> Service = std::make_unique<IAP::LocalStore>(Folder.Path(), "com.tidewell.test");

    // Catalogue id -> the product's id in `storeName`.
    void Start(std::shared_ptr<IAP::IPurchasingModule> module, const std::string& storeName,
               const std::vector<std::pair<std::string, std::string>>& products) {
        IAP::ConfigurationBuilder configuration;
        configuration.Modules.push_back(std::move(module));
        // {"coins", "11"} becomes the product "coins" whose id under storeName is "11".
        for (const auto& [id, specific] : products) configuration.Products.push_back({id, {{storeName, specific}}});
        Service->Initialize(Listener, std::move(configuration));
        // Six frames by default; a set-up that waits for a network reply needs more, which the
        // caller has to run.
        Frames();
    }
    void Frames(int count = 6) {
        for (int i = 0; i < count; ++i) {
            // The page goes first, then the service and the engine step, so the latter two see the
            // page's messages within the same frame.
            Page.Pump();
            Service->Pump();
            Runtime.Step();
        }
    }
    // The page calls of one function, in order.
    std::vector<Json::Value> CallsOf(const std::string& function) const {
        std::vector<Json::Value> calls;
        for (const auto& call : Page.Calls())
            if (call.Function == function) calls.push_back(call.Arguments);
        return calls;
    }
};

}  // namespace Tidewell::Testing
