/*
 * Plays the phone's store on a desktop, with its unfinished purchases held in a list that is
 * mirrored to a file. The constructor loads settings and transactions, and Initialize then either
 * hands over to a custom store or builds the product list and queues the first notice. A purchase
 * goes from InitiatePurchase to disk, then through a queued notice to Deliver, and
 * ConfirmPendingPurchase removes it. Listener calls for this store's own purchases are made from
 * notices that Pump runs, so the owner has to keep calling Pump.
 */
#include "platform/purchasing/LocalStore.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/crypto/Crypto.h"
#include "platform/engine/Files.h"
#include "platform/engine/Guid.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"

namespace IAP {

namespace {

// Initialize recognises the standard module by its pointer, not by its name, so a configuration
// has to carry the instance that StandardModule() returns.
class LocalModule final : public IPurchasingModule {
public:
    std::string Name() const override { return "LocalStandardModule"; }
    AppStore Store() const override { return AppStore::GooglePlay; }
};

// The phone store's receipt check: the purchase data must be signed and name this application.
class LocalReceiptValidator final : public IReceiptValidator {
public:
    explicit LocalReceiptValidator(std::string bundleId) : _bundleId(std::move(bundleId)) {}

    // Unwraps the layers MakeReceipt builds: the receipt holds the payload as text, and the
    // payload holds the purchase data as text. A missing field, a wrong type or text that does not
    // parse at any layer gives false.
    bool Validate(const std::string& receipt) const override {
        Json::Value root;
        if (!Json::Read(receipt, root) || !root.IsObject()) return false;
        const Json::Value* payloadText = root.Find("Payload");
        if (payloadText == nullptr || !payloadText->IsString()) return false;
        Json::Value payload;
        if (!Json::Read(payloadText->AsString(), payload) || !payload.IsObject()) return false;
        const Json::Value* data = payload.Find("json");
        const Json::Value* signature = payload.Find("signature");
        if (data == nullptr || signature == nullptr || !data->IsString() || !signature->IsString()) return false;
        // The digest covers the exact characters of the json text, so it is compared before that
        // text is parsed; writing the parsed value again could give other characters.
        if (Crypto::Md5Hex(data->AsString()) != signature->AsString()) return false;
        Json::Value purchase;
        if (!Json::Read(data->AsString(), purchase) || !purchase.IsObject()) return false;
        const Json::Value* package = purchase.Find("packageName");
        return package != nullptr && package->IsString() && package->AsString() == _bundleId;
    }

private:
    std::string _bundleId;
};

// The file's form of LocalStore::Stored. ReadTransactions and WriteTransactions copy between the
// two by position, so the fields of both must stay in the same order; two swapped strings would
// still compile.
struct StoredRecord {
    std::string TransactionID;
    std::string ProductID;
    std::string Receipt;
    bool Deferred = false;
    JSON_FIELDS(TransactionID, ProductID, Receipt, Deferred)
};

struct StoredFile {
    std::vector<StoredRecord> Transactions;
    JSON_FIELDS(Transactions)
};

// Keeps the first store the modules register.
class FirstStoreBinder final : public IPurchasingBinder {
public:
    // A null store is ignored and does not take the place; once a store is kept, later
    // registrations have no effect.
    void RegisterStore(const std::string& name, std::shared_ptr<IStore> store) override {
        if (store && !Store) {
            Name = name;
            Store = std::move(store);
        }
    }
    std::string Name;
    std::shared_ptr<IStore> Store;
};

// The match is exact, including case: "cancel" gives none, and ReadSettings then logs a warning
// and skips the entry.
std::optional<LocalPurchaseOutcome> ParseOutcome(const std::string& text) {
    if (text == "Succeed") return LocalPurchaseOutcome::Succeed;
    if (text == "Fail") return LocalPurchaseOutcome::Fail;
    if (text == "Cancel") return LocalPurchaseOutcome::Cancel;
    if (text == "Deferred") return LocalPurchaseOutcome::Deferred;
    if (text == "RefuseReceipt") return LocalPurchaseOutcome::RefuseReceipt;
    return std::nullopt;
}

}  // namespace

// Construction throws when an unreadable transactions file cannot be moved aside.
LocalStore::LocalStore(std::filesystem::path dataFolder, std::string bundleId)
    : _file(dataFolder / TransactionsFileName), _settingsFile(dataFolder / SettingsFileName),
      _bundleId(std::move(bundleId)), _module(std::make_shared<LocalModule>()) {
    ReadSettings();
    ReadTransactions();
}

Decimal LocalStore::TablePrice(const std::string& productId) {
    // FNV-1a: the same price for the same id on every run and machine.
    std::uint32_t hash = 2166136261U;
    // The bytes are taken as unsigned because a signed char would change the hash of ids outside
    // ASCII from one platform to another.
    for (unsigned char c : productId) hash = (hash ^ c) * 16777619U;
    // The remainder, 0 to 19, gives the whole units and 0.99 is added: remainder 3 makes 3.99, and
    // the range is 0.99 to 19.99.
    return Decimal::FromMicros(static_cast<std::int64_t>(hash % 20U) * Decimal::Scale + 990'000);
}

// A missing file leaves the defaults in place. In a file that reads, each price or outcome stands
// alone: a bad one is logged and skipped, and the others still count.
void LocalStore::ReadSettings() {
    if (!Engine::Files::FileExists(_settingsFile)) return;
    auto text = Engine::Files::ReadText(_settingsFile);
    Json::Value root;
    if (!text || !Json::Read(text.Value(), root) || !root.IsObject()) {
        Engine::Log::Warning("Local store settings {0} are not read", _settingsFile.string());
        return;
    }
    if (const Json::Value* currency = root.Find("Currency"); currency != nullptr && currency->IsString())
        _currency = currency->AsString();
    if (const Json::Value* prices = root.Find("Prices"); prices != nullptr && prices->IsObject()) {
        for (const auto& [id, value] : prices->AsObject()) {
            // Prices must be JSON strings: "1.99" is taken, the number 1.99 is refused with the
            // warning below.
            auto price = value.IsString() ? Decimal::Parse(value.AsString()) : std::nullopt;
            if (price) _prices[id] = *price;
            else Engine::Log::Warning("Local store price of {0} is not a decimal text", id);
        }
    }
    if (const Json::Value* outcomes = root.Find("Outcomes"); outcomes != nullptr && outcomes->IsArray()) {
        for (const auto& value : outcomes->AsArray()) {
            auto outcome = value.IsString() ? ParseOutcome(value.AsString()) : std::nullopt;
            if (outcome) _outcomes.push_back(*outcome);
            else Engine::Log::Warning("Unknown local store outcome in {0}", _settingsFile.string());
        }
    }
}

void LocalStore::ReadTransactions() {
    if (!Engine::Files::FileExists(_file)) return;
    auto text = Engine::Files::ReadText(_file);
    StoredFile stored;
    if (!text || !Json::Read(text.Value(), stored)) {
        // Kept for a person to look at: paid purchases may be in it.
        Engine::Log::Error("Unable to read the local store's transactions {0}", _file.string());
        auto aside = _file;
        // The new id in the name keeps an earlier file that was set aside from being replaced by
        // this one.
        aside += ".unreadable-" + Engine::Guid::New().ToString();
        // Going on with the file still in place would let the next WriteTransactions replace it,
        // so a failed move ends construction.
        if (auto moved = Engine::Files::Move(_file, aside); !moved)
            throw std::runtime_error("Unable to keep the local store's transactions aside: " + moved.Error());
        return;
    }
    for (auto& record : stored.Transactions)
        _stored.push_back(
            {std::move(record.TransactionID), std::move(record.ProductID), std::move(record.Receipt), record.Deferred});
}

// Writes the whole list each time, so the file matches _stored after a success. A false result
// leaves the caller to bring the list back in line, as InitiatePurchase does.
bool LocalStore::WriteTransactions() {
    StoredFile file;
    for (const auto& s : _stored) file.Transactions.push_back({s.TransactionID, s.ProductID, s.Receipt, s.Deferred});
    auto status = Engine::Files::WriteAtomic(_file, Json::Write(file));
    if (!status) Engine::Log::Error("Unable to write the local store's transactions: {0}", status.Error());
    return status.Ok();
}

// Reads the list in memory, in its stored order, and includes deferred purchases.
std::vector<std::string> LocalStore::UnconfirmedTransactions() const {
    std::vector<std::string> ids;
    for (const auto& s : _stored) ids.push_back(s.TransactionID);
    return ids;
}

// Chooses who serves, in this order: a custom store registered by a module, then this store if its
// standard module is in the configuration, otherwise nobody. The listener is kept by pointer and
// has to outlive the notices.
void LocalStore::Initialize(IStoreListener& listener, ConfigurationBuilder configuration) {
    if (_initializeCalled) throw std::logic_error("The purchasing service is initialised once");
    _initializeCalled = true;
    _listener = &listener;
    FirstStoreBinder binder;
    for (const auto& module : configuration.Modules)
        if (module && module != _module) module->Configure(binder);
    // This comes before the checks below, so a custom store needs neither the standard module nor
    // a product list that has entries. _initialized stays false on this path, and purchases asked
    // of this object itself are refused.
    if (binder.Store) {
        _custom = std::make_unique<CustomStoreController>(
            binder.Name, std::move(binder.Store), listener, configuration.Products,
            [this](std::function<void()> notice) { Post(std::move(notice)); });
        _custom->Start();
        return;
    }
    if (std::find(configuration.Modules.begin(), configuration.Modules.end(), _module) == configuration.Modules.end()) {
        Post([this] { _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable); });
        return;
    }
    if (configuration.Products.empty()) {
        Post([this] { _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable); });
        return;
    }
    for (auto& definition : configuration.Products) {
        Product product;
        product.Id = definition.Id;
        auto specific = definition.StoreSpecificIds.find(StoreName);
        // Without an id of its own for this store, a product is known to it by its catalogue id.
        product.StoreSpecificId = specific != definition.StoreSpecificIds.end() ? specific->second : definition.Id;
        // Settings prices are looked up by catalogue id, not by the store's id. With "coins_1"
        // priced "1.99" in USD, the price text becomes "1.99 USD".
        auto price = _prices.find(product.Id);
        product.Metadata.LocalizedPrice = price != _prices.end() ? price->second : TablePrice(product.Id);
        product.Metadata.IsoCurrencyCode = _currency;
        product.Metadata.LocalizedPriceString = product.Metadata.LocalizedPrice.ToFixed(2) + " " + _currency;
        product.Metadata.LocalizedTitle = product.Id;
        _products.push_back(std::move(product));
    }
    Post([this] {
        // Set before the call so that the listener can already buy from inside OnInitialized.
        _initialized = true;
        _listener->OnInitialized(*this);
        // What a previous run paid for and did not finish comes now, deferred purchases included.
        std::vector<std::string> unfinished;
        for (auto& s : _stored) {
            s.Deferred = false;
            unfinished.push_back(s.TransactionID);
        }
        // These notices join the queue while Pump is running a batch, so they are delivered by the
        // following Pump. Each carries an id instead of a record, because the record may be
        // confirmed and gone by then.
        for (const auto& id : unfinished) Post([this, id] { Deliver(id); });
    });
}

// The id given here is compared with the one this store was built with, which its receipts carry;
// if the two differ, the validator refuses the receipts.
std::unique_ptr<IReceiptValidator> LocalStore::CreateValidator(const std::string& bundleId) const {
    return std::make_unique<LocalReceiptValidator>(bundleId);
}

// Looks up by catalogue id and gives null when there is none. The pointer leads into _products,
// which is filled only in Initialize, so adding products later would invalidate pointers still in
// use.
Product* LocalStore::Find(const std::string& productId) {
    auto it = std::find_if(_products.begin(), _products.end(), [&](const Product& p) { return p.Id == productId; });
    return it == _products.end() ? nullptr : &*it;
}

std::string LocalStore::MakeReceipt(const Product& product, const std::string& transactionId, bool refused) const {
    Json::Value purchase = Json::Value::MakeObject();
    purchase["orderId"] = transactionId;
    purchase["packageName"] = _bundleId;
    purchase["productId"] = product.StoreSpecificId;
    purchase["purchaseToken"] = "local-" + transactionId;
    // Written once, because the signature and the payload must hold the same characters for
    // Validate to accept the receipt.
    const std::string data = Json::Write(purchase);
    Json::Value payload = Json::Value::MakeObject();
    payload["json"] = data;
    // The word can never equal an MD5 hex digest, so Validate fails at the signature while the
    // rest of the receipt keeps its usual form.
    payload["signature"] = refused ? std::string("refused") : Crypto::Md5Hex(data);
    Json::Value receipt = Json::Value::MakeObject();
    receipt["Store"] = StoreName;
    receipt["TransactionID"] = transactionId;
    receipt["Payload"] = Json::Write(payload);
    return Json::Write(receipt);
}

// Every outcome is reported by a notice, never by the call itself. The refusals for state, product
// and open purchase come before the script is read, so a refused request does not use up a
// scripted outcome.
void LocalStore::InitiatePurchase(const std::string& productId) {
    Product* product = Find(productId);
    // The record is taken by value because the notice runs after this call has returned.
    auto fail = [this](Product record, PurchaseFailureReason reason) {
        Post([this, record = std::move(record), reason] { _listener->OnPurchaseFailed(record, reason); });
    };
    Product unknown;
    unknown.Id = productId;
    if (!_initialized) return fail(product ? *product : unknown, PurchaseFailureReason::PurchasingUnavailable);
    if (product == nullptr || !product->AvailableToPurchase)
        return fail(unknown, PurchaseFailureReason::ProductUnavailable);
    if (_open) return fail(*product, PurchaseFailureReason::ExistingPurchasePending);

    LocalPurchaseOutcome outcome = LocalPurchaseOutcome::Succeed;
    if (!_outcomes.empty()) {
        outcome = _outcomes.front();
        _outcomes.pop_front();
    }
    if (outcome == LocalPurchaseOutcome::Fail) return fail(*product, PurchaseFailureReason::PaymentDeclined);
    if (outcome == LocalPurchaseOutcome::Cancel) return fail(*product, PurchaseFailureReason::UserCancelled);

    const std::string transactionId = Engine::Guid::New().ToString();
    const bool deferred = outcome == LocalPurchaseOutcome::Deferred;
    _stored.push_back({transactionId, productId,
                       MakeReceipt(*product, transactionId, outcome == LocalPurchaseOutcome::RefuseReceipt), deferred});
    // On disk before anyone hears of it; a purchase that cannot be kept is not taken.
    if (!WriteTransactions()) {
        // Takes the new record out again, so that it is neither delivered nor written by a later
        // save.
        _stored.pop_back();
        return fail(*product, PurchaseFailureReason::PurchasingUnavailable);
    }
    if (_stepHook) _stepHook(Step::PurchaseWritten);
    // The record stays stored although the listener hears a failure; the next start delivers it.
    // Returning before _open is set leaves the player free to buy something else meanwhile.
    if (deferred) return fail(*product, PurchaseFailureReason::Deferred);
    // From here until Deliver runs, a request for any available product is answered with
    // ExistingPurchasePending.
    _open = productId;
    Post([this, transactionId] { Deliver(transactionId); });
}

// Serves new purchases and those left from an earlier run alike. The record is looked up by id
// when the notice runs, and one that was confirmed in the meantime is skipped.
void LocalStore::Deliver(const std::string& transactionId) {
    auto it =
        std::find_if(_stored.begin(), _stored.end(), [&](const Stored& s) { return s.TransactionID == transactionId; });
    if (it == _stored.end()) return;
    // Cleared before the listener is called, so ProcessPurchase can start the next purchase.
    if (_open && *_open == it->ProductID) _open.reset();
    Product* product = Find(it->ProductID);
    Product record;
    if (product == nullptr) {
        // A product the catalogue no longer registers: its record carries the id alone.
        record.Id = it->ProductID;
        record.StoreSpecificId = it->ProductID;
        product = &record;
    }
    product->Receipt = it->Receipt;
    product->TransactionId = it->TransactionID;
    // The listener may confirm or buy during ProcessPurchase, which changes _stored and can
    // invalidate the iterator. From here on only this copy is used.
    const Product delivered = *product;
    const PurchaseProcessingResult result = _listener->ProcessPurchase(delivered);
    // The record stays in the list and on disk until the listener calls ConfirmPendingPurchase; if
    // it does not, the next start delivers the purchase again.
    if (result == PurchaseProcessingResult::Pending) return;
    if (_stepHook) _stepHook(Step::BeforeConfirm);
    ConfirmPendingPurchase(delivered);
}

// Matches by transaction id alone, so the product passed must carry the TransactionId it was
// delivered with; one without it is ignored.
void LocalStore::ConfirmPendingPurchase(const Product& product) {
    if (!product.TransactionId) return;
    const auto before = _stored.size();
    std::erase_if(_stored, [&](const Stored& s) { return s.TransactionID == *product.TransactionId; });
    // An unknown or already confirmed transaction removes nothing, and the file is not rewritten.
    if (_stored.size() != before) WriteTransactions();
}

void LocalStore::Pump() {
    // Notices that ask for more come on a later frame.
    std::deque<std::function<void()>> notices;
    // The swap leaves _notices empty for what the running notices post. Looping over the member
    // itself would break, since adding to a deque invalidates its iterators.
    notices.swap(_notices);
    for (auto& notice : notices) notice();
}

}  // namespace IAP
