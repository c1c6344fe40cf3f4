/*
 * Stands between one IStore and the purchasing listener, turning the store's ids into catalogue
 * ids and its answers into posted notices. Start asks the store for its products, and the first
 * answer fills the product list and opens purchasing. A purchase goes from InitiatePurchase to the
 * store, comes back through OnPurchaseSucceeded, and is handed to the listener by Deliver, which
 * finishes the transaction unless the listener answers Pending. Posted work holds a bare pointer
 * to the controller, so the controller must outlive whatever is still queued.
 */
#include "platform/purchasing/CustomStoreController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace IAP {

CustomStoreController::CustomStoreController(std::string storeName, std::shared_ptr<IStore> store,
                                             IStoreListener& listener, const std::vector<ProductDefinition>& products,
                                             Post post)
    : _storeName(std::move(storeName)), _listener(listener), _post(std::move(post)), _store(std::move(store)) {
    if (!_store) throw std::logic_error("A custom store controller needs a store");
    for (const auto& product : products) {
        // Uses the member, since the parameter has been moved from. A product with no entry for
        // this store keeps its catalogue id as the store's id.
        auto specific = product.StoreSpecificIds.find(_storeName);
        _definitions.push_back(
            {product.Id, specific != product.StoreSpecificIds.end() ? specific->second : product.Id});
    }
}

void CustomStoreController::Start() {
    if (_started) return;
    // Set before the store is called, so a Start made from inside one of its callbacks does
    // nothing.
    _started = true;
    _store->Initialize(*this);
    _store->RetrieveProducts(_definitions);
}

const StoreProductDefinition* CustomStoreController::DefinitionOf(const std::string& storeSpecificId) const {
    auto it = std::find_if(_definitions.begin(), _definitions.end(),
                           [&](const StoreProductDefinition& d) { return d.StoreSpecificId == storeSpecificId; });
    return it == _definitions.end() ? nullptr : &*it;
}

Product* CustomStoreController::FindById(const std::string& productId) {
    auto it = std::find_if(_products.begin(), _products.end(), [&](const Product& p) { return p.Id == productId; });
    return it == _products.end() ? nullptr : &*it;
}

// The store's receipt goes in as a plain string under Payload, even if it is JSON itself, so a
// reader has to parse it separately.
std::string CustomStoreController::WrapReceipt(const std::string& receipt, const std::string& transactionId) const {
    Json::Value wrapped = Json::Value::MakeObject();
    wrapped["Store"] = _storeName;
    wrapped["TransactionID"] = transactionId;
    wrapped["Payload"] = receipt;
    return Json::Write(wrapped);
}

void CustomStoreController::OnSetupFailed(InitializationFailureReason reason) {
    // Once products have arrived the controller counts as ready, and a late failure is dropped.
    if (_retrieved) return;
    _post([this, reason] { _listener.OnInitializeFailed(reason); });
}

void CustomStoreController::OnProductsRetrieved(std::vector<ProductDescription> products) {
    if (_retrieved) {
        Engine::Log::Warning("The store {0} retrieved its products again: ignored", _storeName);
        return;
    }
    _retrieved = true;
    struct Unfinished {
        std::string Id;
        std::string Receipt;
        std::string TransactionId;
    };
    std::vector<Unfinished> unfinished;
    for (auto& description : products) {
        const StoreProductDefinition* definition = DefinitionOf(description.StoreSpecificId);
        // Products that were not configured are skipped, and so are repeats: the first description
        // of an id wins, and a receipt on a later one is not delivered.
        if (definition == nullptr || FindById(definition->Id) != nullptr) continue;
        Product product;
        product.Id = definition->Id;
        product.StoreSpecificId = definition->StoreSpecificId;
        product.Metadata = std::move(description.Metadata);
        _products.push_back(std::move(product));
        if (description.Receipt && description.TransactionId)
            unfinished.push_back({definition->Id, *description.Receipt, *description.TransactionId});
    }
    _post([this, unfinished = std::move(unfinished)] {
        _listener.OnInitialized(*this);
        // What was paid and not delivered comes after readiness, each on its own notice.
        for (const auto& u : unfinished) _post([this, u] { Deliver(u.Id, u.Receipt, u.TransactionId); });
    });
}

// Looks the product up again by id because it runs later, from a posted notice. The receipt and
// transaction id are stored on the product before the listener sees it.
void CustomStoreController::Deliver(const std::string& productId, const std::string& receipt,
                                    const std::string& transactionId) {
    Product* product = FindById(productId);
    if (product == nullptr) return;
    product->Receipt = WrapReceipt(receipt, transactionId);
    product->TransactionId = transactionId;
    // The listener gets a copy, so changes to the stored product during the call do not alter what
    // is confirmed afterwards.
    const Product delivered = *product;
    // On Pending the transaction stays open until ConfirmPendingPurchase is called with a product
    // that carries its transaction id.
    if (_listener.ProcessPurchase(delivered) == PurchaseProcessingResult::Pending) return;
    ConfirmPendingPurchase(delivered);
}

// Each refusal is posted as a failure notice, never thrown. The order of the checks picks the
// reason: not ready, then not for sale, then another purchase still open, whichever product that
// one is for.
void CustomStoreController::InitiatePurchase(const std::string& productId) {
    Product unknown;
    unknown.Id = productId;
    auto fail = [this](Product record, PurchaseFailureReason reason) {
        _post([this, record = std::move(record), reason] { _listener.OnPurchaseFailed(record, reason); });
    };
    Product* product = FindById(productId);
    if (!_retrieved) return fail(product ? *product : unknown, PurchaseFailureReason::PurchasingUnavailable);
    if (product == nullptr || !product->AvailableToPurchase)
        return fail(unknown, PurchaseFailureReason::ProductUnavailable);
    if (_open) return fail(*product, PurchaseFailureReason::ExistingPurchasePending);
    // Must be set before the store is called: a store may answer inside Purchase, and setting it
    // afterwards would leave a finished purchase marked as open and block every later one.
    _open = productId;
    _store->Purchase({product->Id, product->StoreSpecificId}, {});
}

void CustomStoreController::OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                                                const std::string& transactionId) {
    const StoreProductDefinition* definition = DefinitionOf(storeSpecificId);
    if (definition == nullptr || FindById(definition->Id) == nullptr) {
        Engine::Log::Error("The store {0} reported a purchase of an unknown product {1}", _storeName, storeSpecificId);
        return;
    }
    // Only the purchase that was asked for closes the open slot; a success for another product is
    // still delivered but leaves it taken.
    if (_open && *_open == definition->Id) _open.reset();
    _post([this, id = definition->Id, receipt, transactionId] { Deliver(id, receipt, transactionId); });
}

void CustomStoreController::OnPurchaseFailed(const PurchaseFailureDescription& failure) {
    Product record;
    // The record starts with the store's id in both fields. A configured product that was not
    // retrieved gets its catalogue id, and a retrieved one is copied whole.
    record.Id = failure.ProductId;
    record.StoreSpecificId = failure.ProductId;
    if (const StoreProductDefinition* definition = DefinitionOf(failure.ProductId)) {
        if (Product* product = FindById(definition->Id)) record = *product;
        else record.Id = definition->Id;
    }
    // Compared after the lookup, because _open holds a catalogue id while the failure carries the
    // store's.
    if (_open && *_open == record.Id) _open.reset();
    if (!failure.Message.empty())
        Engine::Log::Warning("The store {0} could not sell {1}: {2}", _storeName, failure.ProductId, failure.Message);
    _post([this, record = std::move(record), reason = failure.Reason] { _listener.OnPurchaseFailed(record, reason); });
}

// Reached from Deliver and open to the listener for pending purchases. Without a transaction id
// there is nothing to finish, and the store is not called.
void CustomStoreController::ConfirmPendingPurchase(const Product& product) {
    if (!product.TransactionId) return;
    const StoreProductDefinition* definition = DefinitionOf(product.StoreSpecificId);
    if (definition == nullptr) return;
    _store->FinishTransaction(*definition, *product.TransactionId);
}

}  // namespace IAP
