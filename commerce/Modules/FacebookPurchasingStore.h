#pragma once
// The store "FacebookStore" over the web-payments page bridge. At start: the player's purchases
// ("retrievePurchases"), then the application's products ("retrieveProducts"), then the report; a purchase
// opens the pay dialog ("makePurchase"); a finished one is consumed ("consumePurchase").
//
// The page is not trusted: a purchase, whether answered by the dialog or listed at start, counts only when
// its "signed_request" (Social::SignedData) verifies under the payments key and names the same product and
// purchase token; a dialog answer counts only for the product in progress and only once per token. Anything
// else grants nothing and is logged.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "commerce/Modules/FBPurchasingModuleJSBridge.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/purchasing/CustomStore.h"

namespace Tidewell::Purchasing {

class FacebookPurchasingStore final : public IAP::IStore {
public:
    static constexpr const char* StoreName = "FacebookStore";

    FacebookPurchasingStore(FBPurchasingModuleJSBridge& bridge, std::string paymentsKey);

    void Initialize(IAP::IStoreCallback& callback) override;
    void RetrieveProducts(const std::vector<IAP::StoreProductDefinition>& definitions) override;
    void Purchase(const IAP::StoreProductDefinition& definition, const std::string& developerPayload) override;
    void FinishTransaction(const IAP::StoreProductDefinition& product, const std::string& transactionId) override;

private:
    void OnAPIResponse(const std::optional<std::string>& uid, const std::optional<Json::Value>& response);
    void OnUIResponse(const std::optional<std::string>& uid, const std::optional<Json::Value>& response);
    void OnPurchasesResponse(const std::optional<Json::Value>& response);
    void OnProductsResponse(const std::optional<Json::Value>& response);
    void OnPurchaseResponse(const std::optional<Json::Value>& response);
    void OnConsumeResponse(const std::optional<Json::Value>& response);
    // Whether the entry's signed data verifies and names its product id and token.
    bool Verified(const Json::Value& entry, const std::string& productId, const std::string& token) const;

    IAP::IStoreCallback* _callback = nullptr;
    std::vector<IAP::ProductDescription> _products;
    std::vector<IAP::StoreProductDefinition> _definitions;
    std::map<std::string, std::string> _unconsumed;  // product id -> purchase token
    std::optional<std::string> _inProgress;
    std::set<std::string> _deliveredTokens;
    Engine::Ref<FBPurchasingModuleJSBridge> _bridge;
    std::string _paymentsKey;
    Engine::Connection _api;
    Engine::Connection _ui;
};

}  // namespace Tidewell::Purchasing
