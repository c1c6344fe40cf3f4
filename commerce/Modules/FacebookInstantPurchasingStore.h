#pragma once
// The store "FacebookInstantStore" over the Instant Games page bridge. At start: the player's unconsumed
// purchases (GetPurchases), then the catalogue (GetCatalog), then the report; a purchase asks the page to
// buy; a finished one is consumed.
//
// The page is not trusted: a purchase, whether answered or listed at start, counts only when its
// "signedRequest" (Social::SignedData) verifies under the payments key and names the same "productID" and
// "purchaseToken"; an answer counts only for the product in progress and only once per token. Anything else
// grants nothing and is logged. Prices are read with Decimal::ParsePriceText; one that does not read is no
// revenue (PriceUnreadable).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "commerce/Modules/FBInstantPurchasingModuleJSBridge.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/purchasing/CustomStore.h"

namespace Tidewell::Purchasing {

class FacebookInstantPurchasingStore final : public IAP::IStore {
public:
    static constexpr const char* StoreName = "FacebookInstantStore";

    FacebookInstantPurchasingStore(FBInstantPurchasingModuleJSBridge& bridge, std::string paymentsKey);

    void Initialize(IAP::IStoreCallback& callback) override;
    void RetrieveProducts(const std::vector<IAP::StoreProductDefinition>& definitions) override;
    void Purchase(const IAP::StoreProductDefinition& definition, const std::string& developerPayload) override;
    void FinishTransaction(const IAP::StoreProductDefinition& product, const std::string& transactionId) override;

private:
    void OnPurchasesLoaded(const Json::Value& purchases);
    void OnPurchasesFailed(const std::string& error);
    void OnCatalogLoaded(const Json::Value& catalog);
    void OnCatalogFailed(const std::string& error);
    void OnProductPurchased(const Json::Value& purchase);
    void OnProductPurchaseFailed(const std::string& error);
    bool Verified(const Json::Value& purchase, const std::string& productId, const std::string& token) const;

    IAP::IStoreCallback* _callback = nullptr;
    std::vector<IAP::ProductDescription> _products;
    std::vector<IAP::StoreProductDefinition> _definitions;
    std::map<std::string, std::string> _unconsumed;  // product id -> purchase token
    std::optional<std::string> _inProgress;
    std::set<std::string> _deliveredTokens;
    Engine::Ref<FBInstantPurchasingModuleJSBridge> _bridge;
    std::string _paymentsKey;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Tidewell::Purchasing
