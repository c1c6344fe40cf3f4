#pragma once
// The page bridge of Instant Games payments: one object for the run, on the persistent scene object
// "FBInstantPurchasingModuleJSBridge", to which the hosting page sends its answers by method name with one
// text each. A success answer that carries JSON raises its failure event with "Unable to parse data" when
// the text does not read as the expected JSON or a listener throws while handling it. Without a page its
// calls to the page are logged as not implemented.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Value.h"
#include "platform/social/IHostPage.h"

namespace Tidewell::Purchasing {

class FBInstantPurchasingModuleJSBridge final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "FBInstantPurchasingModuleJSBridge";

    explicit FBInstantPurchasingModuleJSBridge(Social::IHostPage* page);

    // The run's bridge, made on first use on the persistent scene of the running engine.
    static FBInstantPurchasingModuleJSBridge& Instance(Social::IHostPage* page = nullptr);

    Engine::Event<Json::Value> ProductCatalogLoaded;  // an array
    Engine::Event<std::string> ProductCatalogLoadingFailed;
    Engine::Event<Json::Value> ProductPurchased;  // an object
    Engine::Event<std::string> ProductPurchaseFailed;
    Engine::Event<Json::Value> PurchasesListLoaded;  // an array
    Engine::Event<std::string> PurchasesListLoadingFailed;
    Engine::Event<> PurchaseConsumed;
    Engine::Event<std::string> PurchaseConsumingFailed;

    // Calls to the page.
    void GetCatalog();
    void Purchase(const std::string& productID, const std::string& developerPayload);
    void GetPurchases();
    void ConsumePurchase(const std::string& purchaseToken);

    // Answers from the page, and the message entry that routes them by method name.
    void OnGetCatalogSuccess(const std::string& data);
    void OnGetCatalogFailure(const std::string& data) { ProductCatalogLoadingFailed.Raise(data); }
    void OnPurchaseSuccess(const std::string& data);
    void OnPurchaseFailure(const std::string& data) { ProductPurchaseFailed.Raise(data); }
    void OnGetPurchasesSuccess(const std::string& data);
    void OnGetPurchasesFailure(const std::string& data) { PurchasesListLoadingFailed.Raise(data); }
    void OnConsumePurchaseSuccess(const std::string&) { PurchaseConsumed.Raise(); }
    void OnConsumePurchaseFailure(const std::string& data) { PurchaseConsumingFailed.Raise(data); }
    void ReceiveMessage(const std::string& method, const std::string& data);

private:
    void Call(const char* function, Json::Value arguments);

    Social::IHostPage* _page;
    Engine::Connection _messages;
};

}  // namespace Tidewell::Purchasing
