#include "commerce/Modules/FacebookPurchasingStore.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/social/SignedData.h"

namespace Tidewell::Purchasing {

namespace {

std::string TextOf(const Json::Value& object, const char* key) {
    const Json::Value* value = object.Find(key);
    return value != nullptr && value->IsString() ? value->AsString() : std::string{};
}

const Json::Value* DataOf(const std::optional<Json::Value>& response) {
    if (!response || !response->IsObject()) return nullptr;
    const Json::Value* data = response->Find("data");
    return data != nullptr && data->IsArray() ? data : nullptr;
}

}  // namespace

FacebookPurchasingStore::FacebookPurchasingStore(FBPurchasingModuleJSBridge& bridge, std::string paymentsKey)
    : _bridge(&bridge), _paymentsKey(std::move(paymentsKey)) {}

void FacebookPurchasingStore::Initialize(IAP::IStoreCallback& callback) {
    _callback = &callback;
    FBPurchasingModuleJSBridge* bridge = _bridge.Get();
    if (bridge == nullptr) return;
    _api = bridge->APIResponseReceived.Add(
        [this](const std::optional<std::string>& uid, const std::optional<Json::Value>& response) {
            OnAPIResponse(uid, response);
        });
    _ui = bridge->UIResponseReceived.Add(
        [this](const std::optional<std::string>& uid, const std::optional<Json::Value>& response) {
            OnUIResponse(uid, response);
        });
}

void FacebookPurchasingStore::RetrieveProducts(const std::vector<IAP::StoreProductDefinition>& definitions) {
    _definitions = definitions;
    FBPurchasingModuleJSBridge* bridge = _bridge.Get();
    if (bridge == nullptr) return;
    Json::Value args = Json::Value::MakeObject();
    args["access_token"] = bridge->GetAccessToken();
    bridge->API("retrievePurchases", "/me/purchases", "get", args);
}

void FacebookPurchasingStore::OnAPIResponse(const std::optional<std::string>& uid,
                                            const std::optional<Json::Value>& response) {
    if (!uid) return;
    if (*uid == "retrievePurchases") OnPurchasesResponse(response);
    else if (*uid == "retrieveProducts") OnProductsResponse(response);
    else if (*uid == "consumePurchase") OnConsumeResponse(response);
}

void FacebookPurchasingStore::OnUIResponse(const std::optional<std::string>& uid,
                                           const std::optional<Json::Value>& response) {
    if (uid && *uid == "makePurchase") OnPurchaseResponse(response);
}

bool FacebookPurchasingStore::Verified(const Json::Value& entry, const std::string& productId,
                                       const std::string& token) const {
    auto payload = Social::SignedData::Verify(TextOf(entry, "signed_request"), _paymentsKey);
    return payload && !token.empty() && TextOf(*payload, "product_id") == productId &&
           TextOf(*payload, "purchase_token") == token;
}

void FacebookPurchasingStore::OnPurchasesResponse(const std::optional<Json::Value>& response) {
    const Json::Value* data = DataOf(response);
    if (data == nullptr) {
        _callback->OnSetupFailed(IAP::InitializationFailureReason::NoProductsAvailable);
        return;
    }
    for (const auto& entry : data->AsArray()) {
        if (!entry.IsObject()) continue;
        const Json::Value* consumed = entry.Find("consumed");
        if (consumed != nullptr && consumed->AsBool()) continue;
        const std::string productId = TextOf(entry, "product_id");
        const std::string token = TextOf(entry, "purchase_token");
        if (!Verified(entry, productId, token)) {
            Engine::Log::Error("Unverified purchase of {0} listed by the page: not delivered", productId);
            continue;
        }
        _unconsumed[productId] = token;
    }
    if (FBPurchasingModuleJSBridge* bridge = _bridge.Get())
        bridge->API("retrieveProducts", "/app/products", "get", Json::Value::MakeObject());
}

void FacebookPurchasingStore::OnProductsResponse(const std::optional<Json::Value>& response) {
    const Json::Value* data = DataOf(response);
    if (data == nullptr) {
        _callback->OnSetupFailed(IAP::InitializationFailureReason::NoProductsAvailable);
        return;
    }
    for (const auto& entry : data->AsArray()) {
        if (!entry.IsObject()) continue;
        const std::string productId = TextOf(entry, "product_id");
        auto definition =
            std::find_if(_definitions.begin(), _definitions.end(),
                         [&](const IAP::StoreProductDefinition& d) { return d.StoreSpecificId == productId; });
        if (definition == _definitions.end()) continue;
        if (TextOf(entry, "price_currency_code") != "USD") {
            Engine::Log::Warning("Price must be in USD");
            continue;
        }
        IAP::ProductDescription description;
        description.Metadata.LocalizedPriceString = TextOf(entry, "price");
        description.Metadata.LocalizedTitle = TextOf(entry, "title");
        description.Metadata.LocalizedDescription = TextOf(entry, "description");
        description.Metadata.IsoCurrencyCode = TextOf(entry, "price_currency_code");
        const Json::Value* cents = entry.Find("price_amount_cents");
        if (cents != nullptr && cents->IsInt()) {
            description.Metadata.LocalizedPrice =
                IAP::Decimal::FromMicros(cents->AsInt() * (IAP::Decimal::Scale / 100));
        } else {
            Engine::Log::Error("Unable to read the price of {0}", productId);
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

void FacebookPurchasingStore::Purchase(const IAP::StoreProductDefinition& definition, const std::string&) {
    _inProgress = definition.StoreSpecificId;
    Json::Value args = Json::Value::MakeObject();
    args["method"] = "pay";
    args["action"] = "purchaseiap";
    args["product_id"] = definition.StoreSpecificId;
    if (FBPurchasingModuleJSBridge* bridge = _bridge.Get()) bridge->UI("makePurchase", args);
}

void FacebookPurchasingStore::OnPurchaseResponse(const std::optional<Json::Value>& response) {
    if (!_inProgress) {
        Engine::Log::Error("A purchase answer came while no purchase is open: ignored");
        return;
    }
    const std::string productId = *std::exchange(_inProgress, std::nullopt);
    const std::string token = response ? TextOf(*response, "purchase_token") : std::string{};
    if (!response || response->Find("purchase_token") == nullptr) {
        std::string message = response ? TextOf(*response, "error_message") : std::string{};
        if (message.empty()) message = "Unknown error";
        _callback->OnPurchaseFailed({productId, IAP::PurchaseFailureReason::Unknown, message});
        return;
    }
    if (TextOf(*response, "product_id") != productId || !Verified(*response, productId, token)) {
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

void FacebookPurchasingStore::FinishTransaction(const IAP::StoreProductDefinition&, const std::string& transactionId) {
    FBPurchasingModuleJSBridge* bridge = _bridge.Get();
    if (bridge == nullptr) return;
    Json::Value args = Json::Value::MakeObject();
    args["access_token"] = bridge->GetAccessToken();
    bridge->API("consumePurchase", "/" + transactionId + "/consume", "post", args);
}

void FacebookPurchasingStore::OnConsumeResponse(const std::optional<Json::Value>& response) {
    if (response && response->Find("error") != nullptr) Engine::Log::Error("Unable to consume transaction");
}

}  // namespace Tidewell::Purchasing
