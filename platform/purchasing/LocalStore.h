#pragma once
// The desktop's store: there is no store to pay at, so a purchase succeeds at once unless a test or a
// developer setting scripts another outcome for it. It stands in for the phone's store (its receipts have
// that store's form) and knows nothing of the game.
//
// Durability: a paid purchase is written to the data folder (TransactionsFileName, a crash-safe replace)
// before it is reported, and leaves the file only when the listener answers Complete or a pending one is
// confirmed. A purchase that a crash interrupted between payment and confirmation is therefore delivered
// again at the next start. A transactions file that does not read is kept aside (".unreadable-<guid>") and
// logged, never written over; when it cannot even be moved, the store refuses to start (std::runtime_error).
//
// Prices: each product's price comes from the developer settings file (SettingsFileName in the data folder:
// {"Currency": "USD", "Prices": {"coins_1": "1.99"}, "Outcomes": ["Cancel", "Succeed"]}) or, when it names
// none, from a fixed table by the product's id; one currency for all.
// Custom stores: when a module of the configuration registers a store (CustomStore.h), that store serves
// instead of this one, through a CustomStoreController whose notices also wait for Pump().
// Notices wait for the next Pump().
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/purchasing/CustomStoreController.h"
#include "platform/purchasing/Decimal.h"
#include "platform/purchasing/Purchasing.h"

namespace IAP {

// What the next purchase does.
enum class LocalPurchaseOutcome {
    Succeed,
    Fail,           // the payment is declined
    Cancel,         // the player cancels
    Deferred,       // paid, but delivered only at the next start
    RefuseReceipt,  // paid, with a receipt the local check refuses
};

class LocalStore final : public IPurchasingService, public IStoreController {
public:
    static constexpr const char* StoreName = "GooglePlay";
    static constexpr const char* TransactionsFileName = "local_store_transactions.json";
    static constexpr const char* SettingsFileName = "local_store.json";

    // The moments a crash test stops at.
    enum class Step {
        PurchaseWritten,  // the paid purchase is on disk and not yet reported
        BeforeConfirm,    // the listener answered Complete; the purchase is still on disk
    };

    LocalStore(std::filesystem::path dataFolder, std::string bundleId);

    // IPurchasingService
    std::shared_ptr<IPurchasingModule> StandardModule() override { return _module; }
    void Initialize(IStoreListener& listener, ConfigurationBuilder configuration) override;
    std::unique_ptr<IReceiptValidator> CreateValidator(const std::string& bundleId) const override;
    void Pump() override;

    // IStoreController
    const std::vector<Product>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Product& product) override;

    // --- Scripting --------------------------------------------------------------------------------------
    // Outcomes of the next purchases, in order (before those of the settings file); then they succeed.
    void QueueOutcome(LocalPurchaseOutcome outcome) { _outcomes.push_back(outcome); }
    void SetStepHook(std::function<void(Step)> hook) { _stepHook = std::move(hook); }
    // The custom store that serves, or null when this store does.
    const CustomStoreController* CustomStore() const { return _custom.get(); }
    // Transactions paid and not yet confirmed, as on disk.
    std::vector<std::string> UnconfirmedTransactions() const;
    const std::string& Currency() const { return _currency; }
    // The price the table gives a product id that the settings file does not price.
    static Decimal TablePrice(const std::string& productId);

private:
    struct Stored {
        std::string TransactionID;
        std::string ProductID;
        std::string Receipt;
        bool Deferred = false;
    };

    void ReadSettings();
    void ReadTransactions();
    bool WriteTransactions();
    void Deliver(const std::string& transactionId);
    Product* Find(const std::string& productId);
    std::string MakeReceipt(const Product& product, const std::string& transactionId, bool refused) const;
    void Post(std::function<void()> notice) { _notices.push_back(std::move(notice)); }

    std::filesystem::path _file;
    std::filesystem::path _settingsFile;
    std::string _bundleId;
    std::string _currency = "USD";
    std::map<std::string, Decimal> _prices;
    std::shared_ptr<IPurchasingModule> _module;
    IStoreListener* _listener = nullptr;
    bool _initializeCalled = false;
    bool _initialized = false;
    std::vector<Product> _products;
    std::vector<Stored> _stored;
    std::deque<LocalPurchaseOutcome> _outcomes;
    std::deque<std::function<void()>> _notices;
    std::optional<std::string> _open;  // the product being bought, until its notice
    std::function<void(Step)> _stepHook;
    // The registered store that serves instead, when a module gave one.
    std::unique_ptr<CustomStoreController> _custom;
};

}  // namespace IAP
