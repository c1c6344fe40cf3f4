/*
 * Turns each fulfilled purchase into a verification record, stores it, reports it and lets a
 * single coroutine send the queued records to the server. Validate and Initialize both fill
 * _queue, and StartSender runs SendLoop only when no loop is active and sending has not been
 * stopped. A row leaves the repository only on a final answer, so whatever is still open at the
 * end of a run is loaded again by the next Initialize. Exceptions from building, storing and
 * reporting a record are caught and logged, which keeps them away from the purchase being
 * fulfilled.
 */
#include "commerce/PaymentsValidation/PaymentsValidationManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "commerce/PaymentsValidation/SQLiteEventsDataRepository.h"
#include "platform/engine/Guid.h"
#include "platform/engine/Log.h"
#include "platform/engine/Waits.h"
#include "platform/json/Json.h"

namespace Tidewell::PaymentsValidation {

using MobileServices::ServerResponseStatus;

namespace {

// The switch has no default, so a compiler with switch warnings can point out an enumerator
// missing here; "Unknown" covers a value outside the listed ones.
const char* StatusName(ServerResponseStatus status) {
    switch (status) {
        case ServerResponseStatus::Success:
            return "Success";
        case ServerResponseStatus::InvalidToken:
            return "InvalidToken";
        case ServerResponseStatus::InvalidSignature:
            return "InvalidSignature";
        case ServerResponseStatus::InvalidBody:
            return "InvalidBody";
        case ServerResponseStatus::Forbidden:
            return "Forbidden";
        case ServerResponseStatus::NotFound:
            return "NotFound";
        case ServerResponseStatus::ServerError:
            return "ServerError";
        case ServerResponseStatus::InvalidParams:
            return "InvalidParams";
        case ServerResponseStatus::InvalidIAP:
            return "InvalidIAP";
    }
    return "Unknown";
}

// A member of an object as text, or none.
std::optional<std::string> TextMember(const Json::Value& object, std::string_view key) {
    const Json::Value* member = object.Find(key);
    // A missing key and a value of another JSON type, such as null or a number, both count as
    // none.
    if (member == nullptr || !member->IsString()) return std::nullopt;
    return member->AsString();
}

std::optional<Json::Value> ParseObject(const std::string& text) {
    Json::Value value;
    // Valid JSON that is not an object, such as "[1]", is turned down like unreadable text, so
    // callers can look up members at once.
    if (!Json::Read(text, value) || !value.IsObject()) return std::nullopt;
    return value;
}

// Receipt, Token, TransactionID and UserID of the verification, from the purchasing service's receipt.
void ReadReceipt(const Purchasing::StoreProduct& product, IapVerifyInfo& info) {
    // All four start as empty text, so each early return below leaves them set and a store without
    // a branch here sends an empty receipt.
    info.Receipt = info.Token = info.TransactionID = info.UserID = std::string();
    const auto receipt = product.Receipt();
    const auto root = receipt ? ParseObject(*receipt) : std::nullopt;
    const auto payload = root ? TextMember(*root, "Payload") : std::nullopt;
    const auto store = root ? TextMember(*root, "Store") : std::nullopt;
    if (!payload || !store) {
        Engine::Log::Error("Can't parse receipt");
        return;
    }
    // The receipt's own id comes first, then the product's, then empty text. The Google Play
    // branch may replace it.
    info.TransactionID = TextMember(*root, "TransactionID").value_or(product.TransactionID().value_or(""));
    if (*store == "GooglePlay") {
        // Google Play nests JSON in text twice: Payload is an object whose "json" member is again
        // the text of an object, which holds the token and the order id. Receipt stays empty for
        // this store.
        const auto data = ParseObject(*payload);
        const auto json = data ? TextMember(*data, "json") : std::nullopt;
        // Without the inner text the token stays empty and the transaction id read above is kept.
        if (!json) return;
        const auto purchase = ParseObject(*json);
        info.Token = purchase ? TextMember(*purchase, "purchaseToken").value_or("") : "";
        // Once the inner text exists, its orderId replaces the earlier id even when it is missing,
        // and the result is then empty.
        info.TransactionID = purchase ? TextMember(*purchase, "orderId").value_or("") : "";
    } else if (*store == "AmazonApps") {
        const auto data = ParseObject(*payload);
        if (!data) return;
        auto receiptId = TextMember(*data, "receiptId");
        // This ends BuildRecord; Validate catches it and logs the product.
        if (!receiptId) throw std::runtime_error("The Amazon receipt has no receiptId");
        info.UserID = TextMember(*data, "userId").value_or("");
        info.Receipt = std::move(receiptId);
    } else if (*store == "AppleAppStore" || *store == "MacAppStore") {
        // The Apple payload goes out whole as the receipt; token and user id stay empty.
        info.Receipt = *payload;
    }
}

}  // namespace

std::string IapVerifyInfo::ToString() const {
    return "Currency: " + Currency.value_or("") + " Package: " + Package.value_or("") + " Price: " + Price.ToString() +
           " Product: " + Product.value_or("") + " ProductID: " + std::to_string(ProductID) +
           " TransactionID: " + TransactionID.value_or("") + " Type: " + Type.value_or("") +
           " UserID: " + UserID.value_or("");
}

PaymentsValidationManager::PaymentsValidationManager(MobileServices::Server& server, Engine::Device& device,
                                                     Engine::PreferenceStore& preferences)
    : _server(server), _device(device),
      _databaseFile((preferences.File().parent_path() / SQLiteEventsDataRepository::DatabaseFileName).string()) {}

double PaymentsValidationManager::RetryWait(int attempts) {
    // Attempts 1 to 5 give 10, 20, 40, 80 and 160 s; a sixth would reach 320 and is cut to 300.
    // Zero or less gives 10. Doubling ends once the wait reaches 300, so a large count cannot
    // overflow it.
    double wait = SendWaitSeconds;
    for (int i = 1; i < attempts && wait < 300; ++i) wait *= 2;
    return std::min(wait, 300.0);
}

void PaymentsValidationManager::Initialize(Callback onValidationSuccess, Callback onValidationFailed) {
    _onValidationSuccess = std::move(onValidationSuccess);
    _onValidationFailed = std::move(onValidationFailed);
    // A repository set through UseRepository beforehand is kept.
    if (!_repository) _repository = std::make_shared<SQLiteEventsDataRepository>(_databaseFile);
    try {
        // Each call appends the stored rows to the queue, so call it once per run.
        auto records = _repository->LoadEvents(LoadLimit);
        for (auto& record : records) _queue.push_back(std::move(record));
    } catch (const std::exception& e) {
        // The rest of the start does not depend on the queue; the rows wait for a start that can read them.
        Engine::Log::Error("Unable to load payment records: {0}", e.what());
    }
    if (!_queue.empty()) StartSender();
}

VerifyProductRawData PaymentsValidationManager::BuildRecord(const Purchasing::StoreProduct& product, int playerLevel,
                                                            int playerCohort, int playerMoneyBoxHardCurrency) const {
    VerifyProductRawData record;
    record.Id = Engine::Guid::New().ToString();
    auto& info = record.VerifyInfo;
    info.Currency = product.IsoCurrencyCode().value_or("");
    info.Package = _device.Identifier();
    info.Price = product.LocalizedPrice();
    info.Product = product.ID();
    info.ProductID = product.RefID();
    info.Type = "product";
    ReadReceipt(product, info);
    auto& verified = record.VerifiedProduct;
    verified.ID = product.ID();
    verified.RefID = product.RefID();
    verified.LocalizedPrice = product.LocalizedPrice();
    verified.IsoCurrencyCode = product.IsoCurrencyCode();
    verified.ProductType = product.ProductType();
    verified.PlayerLevel = playerLevel;
    verified.PlayerCohort = playerCohort;
    verified.PlayerMoneyBoxHardCurrency = playerMoneyBoxHardCurrency;
    for (const auto& payout : product.Payouts())
        verified.Payouts.push_back({payout.Type, payout.Subtype, payout.Amount});
    return record;
}

void PaymentsValidationManager::Validate(const Purchasing::StoreProduct& storeProduct, int playerLevel,
                                         int playerCohort, int playerMoneyBoxHardCurrency) {
    VerifyProductRawData record;
    try {
        record = BuildRecord(storeProduct, playerLevel, playerCohort, playerMoneyBoxHardCurrency);
    } catch (const std::exception& e) {
        // A purchase whose record cannot be built is not stored, queued or reported, and the
        // caller carries on with its fulfillment.
        Engine::Log::Error("Unable to build the payment record of {0}: {1}", storeProduct.ID(), e.what());
        return;
    }
    // Reported below, now: its verification later only confirms it.
    record.VerifiedProduct.Reported = true;
    try {
        // The row is written before the record is queued, so it exists by the time an answer asks
        // for its removal. Reported is already true in it, so a later run will not report the
        // purchase twice.
        if (_repository) _repository->SaveEvent(record);
    } catch (const std::exception& e) {
        // Still sent in this run; only a restart before its answer loses it.
        Engine::Log::Error("Unable to store the payment record of {0}: {1}", storeProduct.ID(), e.what());
    }
    // A copy, because the record is still read for the report below.
    _queue.push_back(record);
    // Without a repository the record just waits in the queue, since Remove needs one; Initialize
    // creates it and starts the sender.
    if (_repository) StartSender();
    try {
        if (_onValidationSuccess) _onValidationSuccess(record.VerifiedProduct);
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to report the purchase of {0}: {1}", storeProduct.ID(), e.what());
    }
}

void PaymentsValidationManager::StartSender() {
    // A running loop checks the queue on every pass and picks up new records itself, so a second
    // one would only break the one-at-a-time order.
    if (_sending || _stopped) return;
    _routines.StartRoutine(SendLoop());
}

void PaymentsValidationManager::Remove(const std::string& id) {
    try {
        _repository->RemoveEvents(std::span<const std::string>(&id, 1));
    } catch (const std::exception& e) {
        // The row then stays and is sent again in a later run.
        Engine::Log::Error("Unable to remove payment record {0}: {1}", id, e.what());
    }
}

void PaymentsValidationManager::OnFailure(const VerifyProductRawData& record, ServerResponseStatus status) {
    // Reported is not checked here, and a retried status comes through on every attempt: five
    // ServerError answers for one record call the failure callback five times.
    if (_onValidationFailed) _onValidationFailed(record.VerifiedProduct);
    Engine::Log::Error("Payment validation failed: {0} object: {1}", StatusName(status), record.VerifyInfo.ToString());
}

Engine::Routine PaymentsValidationManager::SendLoop() {
    _sending = true;
    while (!_queue.empty()) {
        // Checked while the record is still in the queue, so time spent offline uses up none of
        // its attempts.
        while (_device.InternetReachability() == Engine::Reachability::NotReachable)
            co_await Engine::WaitSeconds{SendWaitSeconds};
        // The record moves into the routine's own frame before the request, because Validate may
        // add to the queue while this routine is suspended. QueueCount leaves it out meanwhile.
        VerifyProductRawData record = std::move(_queue.front());
        _queue.pop_front();
        // Refers into record, so it must not be read after record has been moved back to the
        // queue.
        const auto& info = record.VerifyInfo;
        auto response = co_await _server.ValidatePayment(
            info.Currency.value_or(""), info.Package.value_or(""), info.Price, info.Product.value_or(""),
            info.ProductID, info.Receipt.value_or(""), info.Token.value_or(""), info.TransactionID.value_or(""),
            info.Type.value_or(""), info.UserID.value_or(""));
        // Unanswered requests count too: two without an answer and then a ServerError make attempt
        // 3, which waits 40 s.
        ++record.SendAttempts;
        if (!response) {
            co_await Engine::WaitSeconds{SendWaitSeconds};
            // The fifth attempt is the last in this run: the record leaves the queue, but its row
            // stays stored.
            if (record.SendAttempts < MaxSendAttempts) _queue.push_back(std::move(record));
            else Engine::Log::Warning("Payment record {0} waits for the next start", record.Id);
            continue;
        }
        const auto status = response->Status;
        if (status == ServerResponseStatus::Success) {
            Remove(record.Id);
            if (!record.VerifiedProduct.Reported && _onValidationSuccess) _onValidationSuccess(record.VerifiedProduct);
            continue;
        }
        if (status == ServerResponseStatus::InvalidParams || status == ServerResponseStatus::InvalidIAP) {
            Remove(record.Id);
            OnFailure(record, status);
            continue;
        }
        if (status == ServerResponseStatus::InvalidToken || status == ServerResponseStatus::InvalidSignature ||
            status == ServerResponseStatus::Forbidden) {
            // Every later request would be refused the same way.
            Engine::Log::Error("Payment validation stopped: {0}", StatusName(status));
            // Back to the front and with its row kept, so nothing is lost; _stopped then keeps
            // StartSender from starting another loop, while new purchases are still stored and
            // queued.
            _queue.push_front(std::move(record));
            _stopped = true;
            break;
        }
        // InvalidBody, NotFound, ServerError and unlisted values end up here and are tried again.
        OnFailure(record, status);
        const double wait = RetryWait(record.SendAttempts);
        if (record.SendAttempts < MaxSendAttempts) _queue.push_back(std::move(record));
        else Engine::Log::Warning("Payment record {0} waits for the next start", record.Id);
        // The wait holds up the whole queue, not just the record that failed.
        co_await Engine::WaitSeconds{wait};
    }
    // Lets the next Validate start a new loop once this one has run out of records.
    _sending = false;
}

}  // namespace Tidewell::PaymentsValidation
