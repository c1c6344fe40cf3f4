/*
 * Runs a purchase in stages: product data is fetched, the payment is opened through the social
 * API, and the page's report is checked against backend transactions before success goes to the
 * callback. Initialize must come first, since the later stages report through the pointer it sets.
 * The product in progress and the confirming flag tie a report to one purchase, and the set of
 * delivered ids keeps a transaction from succeeding twice. Backend requests run as coroutines on
 * the store's own routine host.
 */
#include "commerce/Modules/SocialPurchasingStore.h"

#include <fmt/format.h>

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Waits.h"

namespace Tidewell::Purchasing {

namespace {

using MobileServices::ServerResponseStatus;

// Tests in this order so that nothing is read from an absent reply: a reply came, its status is
// Success, it holds data. Callers dereference Data only after this returns true.
template <class Reply>
bool Usable(const std::optional<Reply>& reply) {
    return reply && reply->Status == ServerResponseStatus::Success && reply->Data;
}

}  // namespace

SocialPurchasingStore::SocialPurchasingStore(Localization::LocalizationService& localization,
                                             MobileServices::Server& server, SocialAPIManager& socialApiManager)
    : _localization(localization), _server(server), _socialApiManager(socialApiManager) {}

// Keeps only a pointer, so the callback must live as long as the store reports to it. Both
// handlers capture this and leave the filtering to the methods they call, which drop reports for a
// product that is not in progress.
void SocialPurchasingStore::Initialize(IAP::IStoreCallback& callback) {
    _callback = &callback;
    _purchased =
        _socialApiManager.ProductPurchased.Add([this](const std::string& productId, const std::string& transactionId) {
            OnSocialProductPurchased(productId, transactionId);
        });
    _failed =
        _socialApiManager.ProductPurchaseFailed.Add([this](const std::string& productId, const std::string& error) {
            OnSocialProductPurchaseFailed(productId, error);
        });
}

void SocialPurchasingStore::RetrieveProducts(const std::vector<IAP::StoreProductDefinition>& definitions) {
    _routines.StartRoutine(Retrieve(definitions));
}

// Takes the definitions by value so that the coroutine owns them: RetrieveProducts got them by
// reference, and the caller's vector may be gone when a request resumes. Products and then
// transactions must both load before a description is built; if either request fails, setup fails
// as a whole.
Engine::Routine SocialPurchasingStore::Retrieve(std::vector<IAP::StoreProductDefinition> definitions) {
    auto products = co_await _server.LoadProductsAsync(_localization.Locale());
    if (!Usable(products)) {
        Engine::Log::Error("Unable to load server products definitions");
        _callback->OnSetupFailed(IAP::InitializationFailureReason::NoProductsAvailable);
        co_return;
    }
    auto transactions = co_await _server.LoadTransactionsAsync();
    if (!Usable(transactions)) {
        Engine::Log::Error("Unable to load server transactions");
        _callback->OnSetupFailed(IAP::InitializationFailureReason::NoProductsAvailable);
        co_return;
    }
    // Ids are compared as text: backend id 42 matches the StoreSpecificId "42" but not "042". A
    // definition without a match is logged and left out, and the others still reach the callback
    // in the order of the definitions.
    for (const auto& definition : definitions) {
        const MobileServices::ServerProductDefinition* found = nullptr;
        for (const auto& product : *products->Data)
            if (std::to_string(product.ID) == definition.StoreSpecificId) {
                found = &product;
                break;
            }
        if (found == nullptr) {
            Engine::Log::Warning("Unable to find server definition for product {0}:{1}", definition.Id,
                                 definition.StoreSpecificId);
            continue;
        }
        // Takes the first not-completed transaction of this product. One with an empty id is
        // passed over, as there would be nothing to finish it by or to remember it by.
        const MobileServices::Transaction* unfinished = nullptr;
        for (const auto& transaction : *transactions->Data)
            if (std::to_string(transaction.ProductId) == definition.StoreSpecificId && !transaction.Completed &&
                !transaction.TransactionId.empty()) {
                unfinished = &transaction;
                break;
            }
        IAP::ProductDescription description;
        description.StoreSpecificId = definition.StoreSpecificId;
        // The price is formatted once and used twice: 1.99 in USD is shown as "1.99 USD", and the
        // same "1.99" is parsed below, so the shown price and the numeric one agree.
        const std::string priceText = fmt::format("{}", found->LocalizedPrice);
        description.Metadata.LocalizedPriceString = fmt::format("{0} {1}", priceText, found->CurrencyCode);
        description.Metadata.LocalizedTitle = found->LocalizedTitle;
        description.Metadata.LocalizedDescription = found->LocalizedDescription;
        description.Metadata.IsoCurrencyCode = found->CurrencyCode;
        if (auto price = IAP::Decimal::Parse(priceText)) {
            description.Metadata.LocalizedPrice = *price;
        } else {
            Engine::Log::Error("Unable to read the price of {0}", definition.Id);
            // The product stays in the list with its price text; the flag tells readers not to
            // rely on the numeric price.
            description.Metadata.PriceUnreadable = true;
        }
        // An unfinished purchase is handed over together with its product. Its id joins the
        // delivered set at once, so a later page report that leads to the same transaction ends in
        // ConfirmPayment as a duplicate, not as a second success.
        if (unfinished != nullptr) {
            description.Receipt = "{}";
            description.TransactionId = unfinished->TransactionId;
            _deliveredTransactions.insert(unfinished->TransactionId);
        }
        _products.push_back(std::move(description));
    }
    _callback->OnProductsRetrieved(_products);
}

// Works from the descriptions that Retrieve stored, so a product can be bought only after a
// retrieval that found it in the backend.
void SocialPurchasingStore::Purchase(const IAP::StoreProductDefinition& definition, const std::string&) {
    const IAP::ProductDescription* description = nullptr;
    // There is no break, so if several descriptions share the id, the last one added is used.
    for (const auto& product : _products)
        if (product.StoreSpecificId == definition.StoreSpecificId) description = &product;
    if (description == nullptr) {
        Engine::Log::Error("Attempting to make a purchase with wrong product ID");
        return;
    }
    // Set before the dialog is asked for, so that a report raised while BuyProduct still runs
    // finds its product in progress.
    _inProgress = definition.StoreSpecificId;
    SocialPurchaseData data;
    data.ProductTitle = description->Metadata.LocalizedTitle;
    data.ProductDescription = description->Metadata.LocalizedDescription;
    data.ProductPrice = description->Metadata.LocalizedPrice;
    _socialApiManager.BuyProduct(definition.StoreSpecificId, data);
}

// Accepts the page's report only for the product in progress and only while no confirmation runs.
// A second report arriving meanwhile is dropped, so one purchase has at most one ConfirmPayment at
// work.
void SocialPurchasingStore::OnSocialProductPurchased(const std::string& productId, const std::string& transactionId) {
    if (!_inProgress || *_inProgress != productId || _confirming) {
        Engine::Log::Error("Social payment for {0} refused: that purchase is not in progress", productId);
        return;
    }
    // An empty id must stop here: in MatchingTransaction it would equal the ApiTransactionId of a
    // transaction where that field is empty, and so match a payment the page never named.
    if (transactionId.empty()) {
        Engine::Log::Error("Social payment for {0} refused: it names no transaction", productId);
        _inProgress.reset();
        _callback->OnPurchaseFailed({productId, IAP::PurchaseFailureReason::Unknown, "No transaction"});
        return;
    }
    // Set before the start, because the routine clears the flag itself; set afterwards, it could
    // stay true if the routine had already ended.
    _confirming = true;
    _routines.StartRoutine(ConfirmPayment(productId, transactionId));
}

// The page may name the payment by either of two ids, TransactionId or ApiTransactionId. The match
// is returned as a copy, so it does not depend on the reply, and the caller goes on with its
// TransactionId alone.
std::optional<MobileServices::Transaction> SocialPurchasingStore::MatchingTransaction(
    const std::optional<MobileServices::TransactionsFetchResponse>& reply, const std::string& productId,
    const std::string& transactionId) {
    if (!Usable(reply)) {
        Engine::Log::Error("Unable to load server transactions");
        return std::nullopt;
    }
    for (const auto& transaction : *reply->Data)
        if (std::to_string(transaction.ProductId) == productId && !transaction.Completed &&
            !transaction.TransactionId.empty() &&
            (transaction.TransactionId == transactionId || transaction.ApiTransactionId == transactionId))
            return transaction;
    return std::nullopt;
}

// A failed reply and a reply without the transaction both count as a miss and are tried again. The
// wait after miss n is n times 3 s, the fifth included, so failure is reported after 3 + 6 + 9 +
// 12 + 15 = 45 s of waiting plus the time of the requests. The ids are taken by value because they
// must last through all these waits.
Engine::Routine SocialPurchasingStore::ConfirmPayment(std::string productId, std::string transactionId) {
    for (int attempt = 1; attempt <= FetchAttempts; ++attempt) {
        auto reply = co_await _server.LoadTransactionsAsync();
        if (auto transaction = MatchingTransaction(reply, productId, transactionId)) {
            // Cleared before the callback is called, so that a callback which starts the next
            // purchase at once does not have its new state wiped afterwards.
            _confirming = false;
            _inProgress.reset();
            // The insert both tests and records: its second value is false when the id was already
            // there. The key is the backend's TransactionId, so a payment reported once under each
            // of its two ids still counts once.
            if (!_deliveredTransactions.insert(transaction->TransactionId).second) {
                Engine::Log::Error("Social payment for {0} repeats a delivered transaction: nothing is granted",
                                   productId);
                _callback->OnPurchaseFailed(
                    {productId, IAP::PurchaseFailureReason::DuplicateTransaction, "Repeated transaction"});
                co_return;
            }
            _callback->OnPurchaseSucceeded(productId, "", transaction->TransactionId);
            co_return;
        }
        co_await Engine::WaitSeconds{attempt * FetchWaitSeconds};
    }
    _confirming = false;
    _inProgress.reset();
    Engine::Log::Error("Unable to fetch an unfinished transaction for current product");
    _callback->OnPurchaseFailed({productId, IAP::PurchaseFailureReason::Unknown,
                                 "Unable to find an unfinished transaction for current product"});
}

// Ends the purchase in progress with the page's error text. Once ConfirmPayment runs, a failure
// report changes nothing: the backend's answer decides, and that routine clears the state itself.
void SocialPurchasingStore::OnSocialProductPurchaseFailed(const std::string& productId, const std::string& error) {
    if (!_inProgress || *_inProgress != productId || _confirming) {
        Engine::Log::Warning("Social payment failure for {0} ignored: that purchase is not in progress", productId);
        return;
    }
    _inProgress.reset();
    _callback->OnPurchaseFailed({productId, IAP::PurchaseFailureReason::Unknown, error});
}

void SocialPurchasingStore::FinishTransaction(const IAP::StoreProductDefinition&, const std::string& transactionId) {
    _routines.StartRoutine(MarkUsed(transactionId));
}

// A failure is only logged and not retried. If the backend then still lists the transaction as not
// completed, a later Retrieve hands it out again as unfinished. The id is a copy because the
// request can outlast the caller's string.
Engine::Routine SocialPurchasingStore::MarkUsed(std::string transactionId) {
    auto reply = co_await _server.MarkTransactionUsed(transactionId);
    if (!reply || reply->Status != ServerResponseStatus::Success)
        Engine::Log::Error("Unable to mark transaction used: {0}", transactionId);
}

}  // namespace Tidewell::Purchasing
