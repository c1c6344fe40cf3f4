#include "commerce/Modules/FacebookInstantPurchasingStore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/social/SignedData.h"

namespace Tidewell::Purchasing {

namespace {

std::string TextOf(const Json::Value& object, const char* key) {
    const Json::Value* value = object.IsObject() ? object.Find(key) : nullptr;
    return value != nullptr && value->IsString() ? value->AsString() : std::string{};
}

}  // namespace

FacebookInstantPurchasingStore::FacebookInstantPurchasingStore(FBInstantPurchasingModuleJSBridge& bridge,
                                                               std::string paymentsKey)
    : _bridge(&bridge), _paymentsKey(std::move(paymentsKey)) {}

void FacebookInstantPurchasingStore::Initialize(IAP::IStoreCallback& callback) {
    _callback = &callback;
    FBInstantPurchasingModuleJSBridge* bridge = _bridge.Get();
    if (bridge == nullptr) return;
    _connections.push_back(bridge->PurchasesListLoaded.Add([this](const Json::Value& v) { OnPurchasesLoaded(v); }));
    _connections.push_back(
        bridge->PurchasesListLoadingFailed.Add([this](const std::string& e) { OnPurchasesFailed(e); }));
    _connections.push_back(bridge->ProductCatalogLoaded.Add([this](const Json::Value& v) { OnCatalogLoaded(v); }));
    _connections.push_back(
        bridge->ProductCatalogLoadingFailed.Add([this](const std::string& e) { OnCatalogFailed(e); }));
    _connections.push_back(bridge->ProductPurchased.Add([this](const Json::Value& v) { OnProductPurchased(v); }));
    _connections.push_back(
        bridge->ProductPurchaseFailed.Add([this](const std::string& e) { OnProductPurchaseFailed(e); }));
    _connections.push_back(bridge->PurchaseConsumingFailed.Add(
        [](const std::string& e) { Engine::Log::Error("Unable to consume transaction: {0}", e); }));
}

void FacebookInstantPurchasingStore::RetrieveProducts(const std::vector<IAP::StoreProductDefinition>& definitions) {
    _definitions = definitions;
    if (FBInstantPurchasingModuleJSBridge* bridge = _bridge.Get()) bridge->GetPurchases();
}

bool FacebookInstantPurchasingStore::Verified(const Json::Value& purchase, const std::string& productId,
                                              const std::string& token) const {
    auto payload = Social::SignedData::Verify(TextOf(purchase, "signedRequest"), _paymentsKey);
    return payload && !token.empty() && TextOf(*payload, "productID") == productId &&
           TextOf(*payload, "purchaseToken") == token;
}

void FacebookInstantPurchasingStore::OnPurchasesLoaded(const Json::Value& purchases) {
    std::map<std::string, std::string> unconsumed;
    std::set<std::string> listed;
    for (const auto& purchase : purchases.AsArray()) {
        const std::string productId = TextOf(purchase, "productID");
        // The bridge turns this into the purchases failure "Unable to parse data".
        if (!listed.insert(productId).second) throw std::runtime_error("A product is listed twice");
        const std::string token = TextOf(purchase, "purchaseToken");
        if (!Verified(purchase, productId, token)) {
            Engine::Log::Error("Unverified purchase of {0} listed by the page: not delivered", productId);
            continue;
        }
        unconsumed[productId] = token;
    }
    _unconsumed = std::move(unconsumed);
    if (FBInstantPurchasingModuleJSBridge* bridge = _bridge.Get()) bridge->GetCatalog();
}

void FacebookInstantPurchasingStore::OnPurchasesFailed(const std::string& error) {
    Engine::Log::Error("Unable to load purchases list: {0}", error);
    _callback->OnSetupFailed(IAP::InitializationFailureReason::NoProductsAvailable);
}

void FacebookInstantPurchasingStore::OnCatalogLoaded(const Json::Value& catalog) {
    for (const auto& entry : catalog.AsArray()) {
        const std::string productId = TextOf(entry, "productID");
        auto definition =
            std::find_if(_definitions.begin(), _definitions.end(),
                         [&](const IAP::StoreProductDefinition& d) { return d.StoreSpecificId == productId; });
        if (definition == _definitions.end()) continue;
        IAP::ProductDescription description;
        description.Metadata.LocalizedPriceString = TextOf(entry, "price");
        description.Metadata.LocalizedTitle = TextOf(entry, "title");
        description.Metadata.LocalizedDescription = TextOf(entry, "description");
        description.Metadata.IsoCurrencyCode = TextOf(entry, "priceCurrencyCode");
        if (auto price = IAP::Decimal::ParsePriceText(description.Metadata.LocalizedPriceString)) {
            description.Metadata.LocalizedPrice = *price;
        } else {
            Engine::Log::Error("Unable to parse decimal price");
            description.Metadata.PriceUnreadable = true;
        }
        if (auto unconsumed = _unconsumed.find(productId); unconsumed != _unconsumed.end()) {
            description.StoreSpecificId = productId;
            description.Receipt = "{}";
            description.TransactionId = unconsumed->second;
            _deliveredTokens.insert(unconsumed->second);
        } else {
            description.StoreSpecificId = definition->StoreSpecificId;
        }
        _products.push_back(std::move(description));
    }
    _callback->OnProductsRetrieved(_products);
}

void FacebookInstantPurchasingStore::OnCatalogFailed(const std::string& error) {
    Engine::Log::Error("Unable to load products list: {0}", error);
    _callback->OnSetupFailed(IAP::InitializationFailureReason::NoProductsAvailable);
}

void FacebookInstantPurchasingStore::Purchase(const IAP::StoreProductDefinition& definition,
                                              const std::string& developerPayload) {
    _inProgress = definition.StoreSpecificId;
    if (FBInstantPurchasingModuleJSBridge* bridge = _bridge.Get())
        bridge->Purchase(definition.StoreSpecificId, developerPayload);
}

void FacebookInstantPurchasingStore::OnProductPurchased(const Json::Value& purchase) {
    if (!_inProgress) {
        Engine::Log::Error("A purchase answer came while no purchase is open: ignored");
        return;
    }
    const std::string productId = *std::exchange(_inProgress, std::nullopt);
    const std::string token = TextOf(purchase, "purchaseToken");
    if (TextOf(purchase, "productID") != productId || !Verified(purchase, productId, token)) {
        Engine::Log::Error("Unverified purchase answer for {0}: nothing is granted", productId);
        _callback->OnPurchaseFailed({productId, IAP::PurchaseFailureReason::SignatureInvalid, "Unverified purchase"});
        return;
    }
    if (!_deliveredTokens.insert(token).second) {
        Engine::Log::Error("Purchase answer for {0} repeats a delivered purchase: nothing is granted", productId);
        _callback->OnPurchaseFailed({productId, IAP::PurchaseFailureReason::DuplicateTransaction, "Repeated purchase"});
        return;
    }
    _callback->OnPurchaseSucceeded(productId, "", token);
}

void FacebookInstantPurchasingStore::OnProductPurchaseFailed(const std::string& error) {
    if (!_inProgress) {
        Engine::Log::Warning("A purchase failure came while no purchase is open: {0}", error);
        return;
    }
    _callback->OnPurchaseFailed(
        {*std::exchange(_inProgress, std::nullopt), IAP::PurchaseFailureReason::Unknown, error});
}

void FacebookInstantPurchasingStore::FinishTransaction(const IAP::StoreProductDefinition&,
                                                       const std::string& transactionId) {
    if (FBInstantPurchasingModuleJSBridge* bridge = _bridge.Get()) bridge->ConsumePurchase(transactionId);
}

}  // namespace Tidewell::Purchasing
