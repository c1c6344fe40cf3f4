/*
 * Takes the local store through whole purchases: configure, initialise, buy, pump, and let the
 * listener complete or hold the purchase. Notices arrive during Pump, not inside the call that
 * causes them, so tests pump before they look. Transactions live in the data folder, so opening
 * another store on the same folder plays the part of a restart. The last test checks that decimal
 * amounts survive being stored as JSON numbers.
 */
#include "platform/purchasing/LocalStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/purchasing/DecimalJson.h"
#include "tests/support/TempFolder.h"

namespace IAP {
namespace {

// Notes every notice; answers ProcessPurchase with `answer`.
struct Listener final : IStoreListener {
    std::vector<std::string> notices;
    // Copies, which stay readable after the callback returns but are lost when Open replaces the
    // listener.
    std::vector<Product> bought;
    // Points into the store that called OnInitialized, so it is valid only as long as that store;
    // Open renews both.
    IStoreController* controller = nullptr;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    void OnInitializeFailed(InitializationFailureReason reason) override {
        notices.push_back(std::string("init failed ") + ToString(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        notices.push_back("bought " + product.Id);
        bought.push_back(product);
        return answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        notices.push_back("failed " + product.Id + " " + ToString(reason));
    }
    void OnInitialized(IStoreController& c) override {
        controller = &c;
        notices.push_back("initialized");
    }
};

class LocalStoreTest : public testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsole(false); }

    // A new run of the store on the same data folder, initialised.
    LocalStore& Open() {
        // The new store is constructed before the assignment destroys the old one, so the two
        // briefly share the folder.
        store = std::make_unique<LocalStore>(folder.Path(), "com.tidewell.game");
        // Drops the old run's notices and its controller pointer, and puts the answer back to
        // Complete; a test that wants Pending must set it after each Open.
        listener = Listener{};
        ConfigurationBuilder config;
        config.Modules.push_back(store->StandardModule());
        // Of the two ids, the local store takes the one for GooglePlay, and its receipts name that
        // store too. Kit has no ids, so its catalogue id serves.
        config.Products.push_back({"coins", {{"GooglePlay", "coins.google"}, {"FacebookStore", "coins.fb"}}});
        config.Products.push_back({"kit", {}});
        store->Initialize(listener, std::move(config));
        // Delivers "initialized" and with it the controller. Purchases carried over from an
        // earlier run are looked for after one more pump.
        store->Pump();
        return *store;
    }

    TestKit::TempFolder folder;
    std::unique_ptr<LocalStore> store;
    Listener listener;
};

TEST_F(LocalStoreTest, APurchaseIsDeliveredOnALaterPumpWithAValidReceiptAndForgottenWhenComplete) {
    Open();
    ASSERT_EQ(listener.notices, std::vector<std::string>{"initialized"});
    const auto& products = listener.controller->Products();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].StoreSpecificId, "coins.google");
    EXPECT_EQ(products[1].StoreSpecificId, "kit");
    EXPECT_EQ(products[0].Metadata.IsoCurrencyCode, "USD");
    // Without a settings file, the price comes from the built-in table and the currency is USD.
    EXPECT_EQ(products[0].Metadata.LocalizedPrice, LocalStore::TablePrice("coins"));
    EXPECT_EQ(products[0].Metadata.LocalizedPriceString, LocalStore::TablePrice("coins").ToFixed(2) + " USD");

    listener.controller->InitiatePurchase("coins");
    EXPECT_EQ(listener.notices.size(), 1u) << "nothing inside the call";
    EXPECT_EQ(store->UnconfirmedTransactions().size(), 1u) << "on disk before it is reported";
    store->Pump();
    ASSERT_EQ(listener.bought.size(), 1u);
    // Refers into listener.bought, which the Open below empties, so it must not be used after
    // that.
    const Product& bought = listener.bought[0];
    ASSERT_TRUE(bought.Receipt && bought.TransactionId);
    // A validator is made for one application id: the same receipt passes for its own and fails
    // for another. An empty JSON object is refused as well.
    EXPECT_TRUE(store->CreateValidator("com.tidewell.game")->Validate(*bought.Receipt));
    EXPECT_FALSE(store->CreateValidator("com.other.game")->Validate(*bought.Receipt));
    EXPECT_FALSE(store->CreateValidator("com.tidewell.game")->Validate("{}"));
    EXPECT_NE(bought.Receipt->find(R"("Store":"GooglePlay")"), std::string::npos);
    EXPECT_TRUE(store->UnconfirmedTransactions().empty());
    Open();
    EXPECT_TRUE(listener.bought.empty()) << "a completed purchase is not delivered again";
}

TEST_F(LocalStoreTest, ScriptedOutcomesEndAsTheirNotices) {
    struct Case {
        LocalPurchaseOutcome outcome;
        std::string notice;
        bool validReceipt;
    };
    // Each queued outcome decides one purchase. RefuseReceipt still delivers the product, and only
    // validation tells it from Succeed. Deferred fails now, yet leaves a paid transaction behind
    // for the next start.
    const std::vector<Case> cases = {
        {LocalPurchaseOutcome::Fail, "failed kit PaymentDeclined", false},
        {LocalPurchaseOutcome::Cancel, "failed kit UserCancelled", false},
        {LocalPurchaseOutcome::Deferred, "failed kit Deferred", false},
        {LocalPurchaseOutcome::RefuseReceipt, "bought kit", false},
        {LocalPurchaseOutcome::Succeed, "bought kit", true},
    };
    Open();
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison below also proves that a purchase gives exactly
        // one notice.
        listener.notices.clear();
        listener.bought.clear();
        store->QueueOutcome(c.outcome);
        listener.controller->InitiatePurchase("kit");
        store->Pump();
        ASSERT_EQ(listener.notices, std::vector<std::string>{c.notice}) << c.notice;
        // Failed purchases deliver no product, so there is no receipt to check.
        if (!listener.bought.empty()) {
            EXPECT_EQ(store->CreateValidator("com.tidewell.game")->Validate(*listener.bought[0].Receipt),
                      c.validReceipt);
        }
    }
    // The deferred purchase was paid: it comes at the next start.
    Open();
    store->Pump();
    // One "bought kit", from the deferred purchase alone: the two bought in the loop were
    // completed and do not return.
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"initialized", "bought kit"}));
}

TEST_F(LocalStoreTest, RefusedRequestsFailWithTheirReasons) {
    store = std::make_unique<LocalStore>(folder.Path(), "com.tidewell.game");
    ConfigurationBuilder config;
    config.Modules.push_back(store->StandardModule());
    config.Products.push_back({"coins", {}});
    // Initialised by hand, because Open pumps and would make the store ready before the first
    // request.
    store->Initialize(listener, std::move(config));
    // Called on the store itself, as the listener has no controller before OnInitialized.
    store->InitiatePurchase("coins");  // before the store is ready
    store->Pump();
    store->InitiatePurchase("ghost");
    store->InitiatePurchase("coins");
    store->InitiatePurchase("coins");  // while the first is open
    // One pump delivers all three results in the order of the requests, so the refusal of the
    // second coins comes after the first was bought.
    store->Pump();
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"initialized", "failed coins PurchasingUnavailable",
                                                          "failed ghost ProductUnavailable", "bought coins",
                                                          "failed coins ExistingPurchasePending"}));

    LocalStore other(folder.Path(), "com.tidewell.game");
    Listener refused;
    // A configuration without modules has no store to serve, which is reported as a failed
    // initialisation and not thrown.
    other.Initialize(refused, ConfigurationBuilder{});
    other.Pump();
    EXPECT_EQ(refused.notices, std::vector<std::string>{"init failed PurchasingUnavailable"});
}

TEST_F(LocalStoreTest, APendingAnswerKeepsThePurchaseUntilConfirmedOrTheNextStart) {
    Open();
    listener.answer = PurchaseProcessingResult::Pending;
    listener.controller->InitiatePurchase("coins");
    store->Pump();
    ASSERT_EQ(listener.bought.size(), 1u);
    // Copied out, since Open replaces the listener and everything it noted.
    const auto transaction = *listener.bought[0].TransactionId;
    EXPECT_EQ(store->UnconfirmedTransactions(), std::vector<std::string>{transaction});

    Open();
    store->Pump();
    ASSERT_EQ(listener.bought.size(), 1u) << "delivered again at the next start";
    // The id is the same across starts, so a game can recognise a purchase it has already seen.
    EXPECT_EQ(*listener.bought[0].TransactionId, transaction);
    listener.controller->ConfirmPendingPurchase(listener.bought[0]);
    EXPECT_TRUE(store->UnconfirmedTransactions().empty());
    Open();
    store->Pump();
    EXPECT_TRUE(listener.bought.empty());
}

TEST_F(LocalStoreTest, TheDeveloperSettingsFileSetsPricesCurrencyAndOutcomes) {
    // Written before Open, which creates and initialises the store that reads it.
    ASSERT_TRUE(
        Engine::Files::WriteAtomic(folder.Path() / LocalStore::SettingsFileName,
                                   R"({"Currency": "EUR", "Prices": {"kit": "4.99"}, "Outcomes": ["Cancel"]})"));
    Open();
    const auto& products = listener.controller->Products();
    EXPECT_EQ(products[1].Metadata.LocalizedPrice, *Decimal::Parse("4.99"));
    EXPECT_EQ(products[1].Metadata.LocalizedPriceString, "4.99 EUR");
    EXPECT_EQ(products[0].Metadata.IsoCurrencyCode, "EUR");
    listener.controller->InitiatePurchase("kit");
    store->Pump();
    // The file's outcomes are used up like queued ones: the first purchase takes "Cancel".
    EXPECT_EQ(listener.notices.back(), "failed kit UserCancelled");
    // The table is the same on every run.
    EXPECT_EQ(LocalStore::TablePrice("coins"), LocalStore::TablePrice("coins"));
    // With six decimals, the last six characters are the fraction, so the table's price for coins
    // ends in .99.
    EXPECT_EQ(LocalStore::TablePrice("coins").ToFixed(6).substr(LocalStore::TablePrice("coins").ToFixed(6).size() - 6),
              "990000");
}

TEST_F(LocalStoreTest, AnUnreadableTransactionsFileIsKeptAsideNotWrittenOver) {
    // Broken on purpose before the store starts. The store must open with no transactions and
    // still sell, while the damaged file survives under another name, as it may hold paid
    // purchases.
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder.Path() / LocalStore::TransactionsFileName, "{not json"));
    Open();
    auto files = Engine::Files::ListFiles(folder.Path());
    ASSERT_TRUE(files);
    const bool keptAside = std::any_of(files.Value().begin(), files.Value().end(), [](const std::string& name) {
        return name.find(".unreadable-") != std::string::npos;
    });
    EXPECT_TRUE(keptAside);
    EXPECT_TRUE(store->UnconfirmedTransactions().empty());
    listener.controller->InitiatePurchase("coins");
    store->Pump();
    EXPECT_EQ(listener.bought.size(), 1u);
}

TEST(DecimalJson, AmountsRoundTripExactlyThroughJsonNumbers) {
    // The longest amount has 15 significant digits, which a double carries to text and back
    // without loss. The others cover a whole number, the smallest step of one millionth and a
    // negative amount.
    for (const char* text : {"0.99", "1", "4.99", "64.0", "123456789.123456", "0.000001", "-2.5"}) {
        const Decimal value = *Decimal::Parse(text);
        auto back = FromJson(ToJsonNumber(value));
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, value) << text;
    }
    EXPECT_TRUE(ToJsonNumber(*Decimal::Parse("1")).IsDouble()) << "written as 1.0";
    EXPECT_EQ(Decimal::FromUnits(10).Scaled(64, 10), *Decimal::Parse("64"));
    // Equal to 64 as an amount, but its text keeps one decimal.
    EXPECT_EQ(Decimal::FromUnits(10).Scaled(64, 10).ToString(), "64.0");
    // One millionth times 64 / 10 is 6.4 millionths; the part below a millionth is lost, leaving
    // 6.
    EXPECT_EQ(Decimal::FromMicros(1).Scaled(64, 10), Decimal::FromMicros(6));
}

}  // namespace
}  // namespace IAP
