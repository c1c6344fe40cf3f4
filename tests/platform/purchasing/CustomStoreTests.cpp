// Stores registered by a module serve instead of the desktop's own: the service turns the store's reports
// into its listener's notices, delivers purchases left unfinished after readiness and finishes what the
// listener completes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/json/Json.h"
#include "platform/purchasing/CustomStore.h"
#include "platform/purchasing/LocalStore.h"
#include "tests/support/TempFolder.h"

namespace IAP {
namespace {

// A store that reports what the test tells it to and notes what it is asked.
class ScriptedStore final : public IStore {
public:
    // Only keeps the pointer and reports nothing, so the service stays unready until a test
    // answers through Callback.
    void Initialize(IStoreCallback& callback) override { Callback = &callback; }
    void RetrieveProducts(const std::vector<StoreProductDefinition>& definitions) override { Requested = definitions; }
    // Notes the store's own id, while FinishTransaction notes the catalogue id. The tests
    // therefore expect "s.coins" here and "coins:tx-2" there.
    void Purchase(const StoreProductDefinition& definition, const std::string&) override {
        Purchases.push_back(definition.StoreSpecificId);
    }
    void FinishTransaction(const StoreProductDefinition& product, const std::string& transactionId) override {
        Finished.push_back(product.Id + ":" + transactionId);
    }

    IStoreCallback* Callback = nullptr;
    std::vector<StoreProductDefinition> Requested;
    std::vector<std::string> Purchases;
    std::vector<std::string> Finished;
};

// Registers its store under the name that the products' id tables use as a key, which is how
// "s.coins" is picked for coins. The store may be null: the registration is still made, and the
// service must then ignore it.
class ScriptedModule final : public IPurchasingModule {
public:
    explicit ScriptedModule(std::shared_ptr<IStore> store) : _store(std::move(store)) {}
    std::string Name() const override { return "ScriptedModule"; }
    AppStore Store() const override { return AppStore::NotSpecified; }
    void Configure(IPurchasingBinder& binder) override { binder.RegisterStore("ScriptedStore", _store); }

private:
    std::shared_ptr<IStore> _store;
};

// Writes each notice as one line of text, so that a single comparison checks the kind, the product
// and the order. Controller stays null until initialisation succeeds, and Answer decides what the
// next delivered purchases are told.
struct Notices final : IStoreListener {
    std::vector<std::string> Lines;
    std::vector<Product> Bought;
    IStoreController* Controller = nullptr;
    PurchaseProcessingResult Answer = PurchaseProcessingResult::Complete;

    void OnInitializeFailed(InitializationFailureReason reason) override {
        Lines.push_back(std::string("init failed ") + ToString(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        Lines.push_back("bought " + product.Id + " " + product.TransactionId.value_or(""));
        // A copy, because tests hand it to ConfirmPendingPurchase after the callback has returned.
        Bought.push_back(product);
        return Answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        Lines.push_back("failed " + product.Id + " " + ToString(reason));
    }
    void OnInitialized(IStoreController& controller) override {
        Controller = &controller;
        Lines.push_back("initialized");
    }
};

// What a store reports for a product that is on sale and not bought: no receipt or transaction id
// is set. The price must be text that Decimal::Parse reads, as the result is dereferenced
// unchecked.
ProductDescription Described(const std::string& storeId, const char* price) {
    ProductDescription description;
    description.StoreSpecificId = storeId;
    description.Metadata.LocalizedPrice = *Decimal::Parse(price);
    description.Metadata.LocalizedPriceString = std::string("$") + price;
    return description;
}

class CustomStoreTest : public testing::Test {
protected:
    // Leaves the service waiting: the scripted store has been asked for its products but has not
    // answered, so each test chooses the answer. The three products cover an id for this store
    // beside another store's, no ids at all, and an id for this store alone.
    void SetUp() override {
        Engine::Log::SetConsole(false);
        ConfigurationBuilder config;
        config.Modules.push_back(std::make_shared<ScriptedModule>(store));
        // The standard module is needed even though the scripted store serves; without it
        // initialisation fails, as the last test of the modules shows.
        config.Modules.push_back(service.StandardModule());
        config.Products.push_back({"coins", {{"ScriptedStore", "s.coins"}, {"GooglePlay", "g.coins"}}});
        config.Products.push_back({"kit", {}});
        config.Products.push_back({"gems", {{"ScriptedStore", "s.gems"}}});
        service.Initialize(notices, std::move(config));
        service.Pump();
    }

    // The order of these members matters: the service is built from the folder's path, and members
    // are destroyed in reverse, so the folder outlives the service.
    TestKit::TempFolder folder;
    LocalStore service{folder.Path(), "com.tidewell.game"};
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    Notices notices;
};

TEST_F(CustomStoreTest, TheRegisteredStoreServesWithItsOwnIds) {
    ASSERT_NE(service.CustomStore(), nullptr);
    EXPECT_EQ(service.CustomStore()->StoreName(), "ScriptedStore");
    ASSERT_EQ(store->Requested.size(), 3u);
    EXPECT_EQ(store->Requested[0].Id, "coins");
    EXPECT_EQ(store->Requested[0].StoreSpecificId, "s.coins");
    EXPECT_EQ(store->Requested[1].StoreSpecificId, "kit") << "no id for this store: the catalogue id";
    EXPECT_TRUE(notices.Lines.empty()) << "nothing before the store answers";

    // The answer leaves out gems, so two of the three configured products become available.
    store->Callback->OnProductsRetrieved({Described("s.coins", "4.99"), Described("kit", "1.99")});
    EXPECT_TRUE(notices.Lines.empty()) << "notices wait for the pump";
    service.Pump();
    ASSERT_EQ(notices.Lines, std::vector<std::string>{"initialized"});
    ASSERT_EQ(notices.Controller->Products().size(), 2u);
    EXPECT_EQ(notices.Controller->Products()[0].Id, "coins");
    EXPECT_EQ(notices.Controller->Products()[0].Metadata.LocalizedPriceString, "$4.99");

    // Only what the store retrieved can be bought.
    notices.Controller->InitiatePurchase("gems");
    service.Pump();
    // Refused by the service itself: the store is never asked, and the failure still waits for the
    // pump.
    EXPECT_EQ(notices.Lines.back(), "failed gems ProductUnavailable");
    EXPECT_TRUE(store->Purchases.empty());
}

TEST_F(CustomStoreTest, AnUnfinishedPurchaseIsDeliveredAfterReadinessAndFinishedWhenComplete) {
    // A receipt and a transaction id on a retrieved product mark it as already bought but not
    // finished, as after a run that ended too early.
    ProductDescription unfinished = Described("s.coins", "4.99");
    unfinished.Receipt = "{}";
    unfinished.TransactionId = "tx-1";
    store->Callback->OnProductsRetrieved({unfinished, Described("kit", "1.99")});
    service.Pump();
    // Two pumps leave room for readiness and the delivery to come in separate ones; the expected
    // lines fix their order.
    service.Pump();
    EXPECT_EQ(notices.Lines, (std::vector<std::string>{"initialized", "bought coins tx-1"}));
    Json::Value receipt;
    ASSERT_TRUE(Json::Read(notices.Bought[0].Receipt.value_or(""), receipt));
    // The service wraps the store's receipt with the registered store name and the transaction id.
    // The payload stays a string, "{}", and doesn't become a nested object. Reading and writing it
    // again evens out the formatting before the comparison.
    EXPECT_EQ(Json::Write(receipt), R"({"Store":"ScriptedStore","TransactionID":"tx-1","Payload":"{}"})");
    EXPECT_EQ(store->Finished, std::vector<std::string>{"coins:tx-1"});
}

TEST_F(CustomStoreTest, APurchaseIsAskedOfTheStoreAndFinishedOnlyWhenComplete) {
    store->Callback->OnProductsRetrieved({Described("s.coins", "4.99"), Described("kit", "1.99")});
    service.Pump();
    notices.Controller->InitiatePurchase("coins");
    // The request reaches the store inside the call, with no pump between; only notices wait for
    // one.
    EXPECT_EQ(store->Purchases, std::vector<std::string>{"s.coins"});
    // One purchase may be open at a time, whatever the product: coins is still unanswered, so kit
    // is refused.
    notices.Controller->InitiatePurchase("kit");
    service.Pump();
    EXPECT_EQ(notices.Lines.back(), "failed kit ExistingPurchasePending");

    // The store reports by its own id, and the service turns "s.coins" back into coins for the
    // listener and for FinishTransaction.
    store->Callback->OnPurchaseSucceeded("s.coins", "", "tx-2");
    service.Pump();
    EXPECT_EQ(notices.Lines.back(), "bought coins tx-2");
    EXPECT_EQ(store->Finished, std::vector<std::string>{"coins:tx-2"});

    // Stays in force for the rest of the test. Kit can be bought now because the coins purchase
    // has ended.
    notices.Answer = PurchaseProcessingResult::Pending;
    notices.Controller->InitiatePurchase("kit");
    store->Callback->OnPurchaseSucceeded("kit", "", "tx-3");
    service.Pump();
    EXPECT_EQ(store->Finished.size(), 1u) << "a pending purchase is not finished";
    notices.Controller->ConfirmPendingPurchase(notices.Bought.back());
    // Confirming finishes the transaction at once, without a pump.
    EXPECT_EQ(store->Finished.back(), "kit:tx-3");

    // Accepted because confirming kit closed that purchase too. The store's message, "closed", is
    // not part of the notice; only the reason is.
    notices.Controller->InitiatePurchase("coins");
    store->Callback->OnPurchaseFailed({"s.coins", PurchaseFailureReason::UserCancelled, "closed"});
    service.Pump();
    EXPECT_EQ(notices.Lines.back(), "failed coins UserCancelled");
}

TEST_F(CustomStoreTest, ASetUpFailureIsTheInitialisationFailure) {
    store->Callback->OnSetupFailed(InitializationFailureReason::NoProductsAvailable);
    service.Pump();
    EXPECT_EQ(notices.Lines, std::vector<std::string>{"init failed NoProductsAvailable"});
    // OnInitialized was never called, so the listener has no controller to buy through.
    EXPECT_EQ(notices.Controller, nullptr);
}

TEST(CustomStoreModules, AModuleWithoutAStoreLeavesTheStandardStoreServing) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    LocalStore service{folder.Path(), "com.tidewell.game"};
    Notices notices;
    ConfigurationBuilder config;
    // The module registers a null store, which must count as no store at all.
    config.Modules.push_back(std::make_shared<ScriptedModule>(nullptr));
    config.Modules.push_back(service.StandardModule());
    config.Products.push_back({"coins", {}});
    service.Initialize(notices, std::move(config));
    service.Pump();
    EXPECT_EQ(service.CustomStore(), nullptr);
    // The standard store needs no outside answer, so one pump after Initialize is enough.
    EXPECT_EQ(notices.Lines, std::vector<std::string>{"initialized"});

    // Without the standard module there is nothing to serve.
    TestKit::TempFolder other;
    LocalStore alone{other.Path(), "com.tidewell.game"};
    Notices refused;
    ConfigurationBuilder only;
    only.Modules.push_back(std::make_shared<ScriptedModule>(nullptr));
    only.Products.push_back({"coins", {}});
    alone.Initialize(refused, std::move(only));
    alone.Pump();
    EXPECT_EQ(refused.Lines, std::vector<std::string>{"init failed PurchasingUnavailable"});
}

TEST(PriceText, TheLastSeparatorIsTheDecimalPoint) {
    struct Case {
        const char* Text;
        const char* Price;  // null: does not read
    };
    // The last dot or comma is the decimal point and earlier ones only group digits: in "1.234,56"
    // the comma is last, so the dot is dropped and 1234.56 remains. Spaces and currency text are
    // passed over. Text without a digit does not read, and neither does a price with seven
    // decimals.
    const Case cases[] = {
        {"$4.99", "4.99"},
        {"4,99 \xe2\x82\xac", "4.99"},
        {"1.234,56", "1234.56"},
        {"1,234.56", "1234.56"},
        {".99", "0.99"},
        {"12", "12"},
        {"5.", "5"},
        {"US$ 0,5", "0.5"},
        {"1 234,50 RUB", "1234.5"},
        {"free", nullptr},
        {"", nullptr},
        {".,", nullptr},
        {"0.1234567", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto price = Decimal::ParsePriceText(c.Text);
        if (c.Price == nullptr) {
            EXPECT_FALSE(price.has_value());
        } else {
            ASSERT_TRUE(price.has_value());
            // Compared as amounts, not as text, so "1 234,50 RUB" matches 1234.5 despite its
            // trailing zero.
            EXPECT_EQ(*price, *Decimal::Parse(c.Price));
        }
    }
}

}  // namespace
}  // namespace IAP
