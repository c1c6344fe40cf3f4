// The Instant Games store against a scripted page: unconsumed purchases and the catalogue at start, prices
// read from the page's texts, a purchase and its consume, and forged or replayed answers that grant nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commerce/Modules/FBInstantPurchasingModuleJSBridge.h"
#include "commerce/Modules/FacebookInstantPurchasingModule.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"
#include "platform/social/SignedData.h"
#include "tests/commerce/StoreModuleFixture.h"

namespace Tidewell::Purchasing {
namespace {

using IAP::PurchaseFailureReason;

// Signed uses this key by default and the module is built with the same one, so a purchase
// verifies unless a test passes a different key.
const std::string Key = "instant-payments-test-key";
const char* Bridge = FBInstantPurchasingModuleJSBridge::ObjectName;

// The signature covers only the product id and the token. It is added to a copy made before
// signing, so the signed payload never contains its own signature, while the plain fields beside
// it repeat what was signed.
Json::Value Signed(const std::string& productId, const std::string& token, const std::string& key = Key) {
    Json::Value payload = Json::Value::MakeObject();
    payload["productID"] = productId;
    payload["purchaseToken"] = token;
    Json::Value purchase = payload;
    purchase["signedRequest"] = Social::SignedData::Sign(payload, key);
    return purchase;
}

// Title and description derive from the id, so "ig.coins" gives the "ig.coins title" that the
// catalogue test expects. The currency code is EUR whatever the price text says.
Json::Value Entry(const std::string& id, const std::string& price) {
    Json::Value entry = Json::Value::MakeObject();
    entry["productID"] = id;
    entry["price"] = price;
    entry["title"] = id + " title";
    entry["description"] = id + " text";
    entry["priceCurrencyCode"] = "EUR";
    return entry;
}

class FacebookInstantStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsole(false); }

    // The defaults give a start without open purchases and three catalogue entries. Only two of
    // those are configured as products below, which is why the product count expected after a
    // start is 2 and not 3.
    void Start(Json::Value::ArrayType purchases = {},
               Json::Value::ArrayType catalog = {Entry("ig.coins", "4,99 EUR"), Entry("ig.kit", "$1.99"),
                                                 Entry("ig.other", "1")}) {
        // The answers have to be scripted before run.Start, since the set-up itself makes both
        // requests.
        run.Page.Script("GetPurchases",
                        {Bridge, "OnGetPurchasesSuccess", Json::Write(Json::Value(std::move(purchases)))});
        run.Page.Script("GetCatalog", {Bridge, "OnGetCatalogSuccess", Json::Write(Json::Value(std::move(catalog)))});
        // One answer is queued for each consume. Four are enough here, as no test in this fixture
        // causes more than one.
        for (int i = 0; i < 4; ++i) run.Page.Script("ConsumePurchase", {Bridge, "OnConsumePurchaseSuccess", ""});
        run.Start(std::make_shared<FacebookInstantPurchasingModule>(&run.Page, Key, Engine::PlatformType::WebPlayer),
                  "FacebookInstantStore", {{"coins", "ig.coins"}, {"kit", "ig.kit"}});
    }
    // Call this only after a start that succeeded, because the listener's controller stays null
    // when the set-up fails. The page's answer is scripted before the purchase is initiated, and
    // the frames run afterwards let it reach the listener.
    void Buy(const std::string& id, const std::string& method, const std::string& data) {
        run.Page.Script("Purchase", {Bridge, method, data});
        run.Listener.Controller->InitiatePurchase(id);
        run.Frames();
    }
    // The tokens come back in call order, so comparing the whole vector checks the number of
    // consumes as well as what was consumed.
    std::vector<std::string> Consumed() const {
        std::vector<std::string> tokens;
        for (const auto& call : run.CallsOf("ConsumePurchase"))
            tokens.push_back(call.Find("purchaseToken")->AsString());
        return tokens;
    }

    // GoogleTest builds a new fixture for each test, so scripts, recorded calls and listener
    // results do not carry over from one test to the next.
    Testing::StoreModuleRun run;
};

TEST_F(FacebookInstantStoreTest, TheCatalogueIsRetrievedWithPricesReadFromTheirTexts) {
    Start();
    ASSERT_NE(run.Listener.Controller, nullptr);
    const IAP::Product* coins = run.Listener.Find("coins");
    ASSERT_NE(coins, nullptr);
    // The comma in "4,99 EUR" is read as the decimal mark, giving 4.99, while the text shown to
    // the player stays as the page sent it.
    EXPECT_EQ(coins->Metadata.LocalizedPrice, *IAP::Decimal::Parse("4.99"));
    EXPECT_EQ(coins->Metadata.LocalizedPriceString, "4,99 EUR");
    EXPECT_EQ(coins->Metadata.LocalizedTitle, "ig.coins title");
    EXPECT_EQ(coins->Metadata.IsoCurrencyCode, "EUR");
    EXPECT_EQ(run.Listener.Find("kit")->Metadata.LocalizedPrice, *IAP::Decimal::Parse("1.99"));
    EXPECT_EQ(run.Listener.Controller->Products().size(), 2u) << "an entry outside the catalogue is skipped";
    EXPECT_EQ(run.CallsOf("GetPurchases").size(), 1u);
    EXPECT_EQ(run.CallsOf("GetCatalog").size(), 1u);
}

TEST_F(FacebookInstantStoreTest, APriceThatDoesNotReadIsMarkedAsNoRevenue) {
    Engine::LogCapture log;
    // "free" holds no number: the product is still offered, with a zero price and a flag that
    // tells this zero from a real price. In "1.234,56 EUR" the dot groups thousands and the comma
    // marks decimals, so it reads as 1234.56.
    Start({}, {Entry("ig.coins", "free"), Entry("ig.kit", "1.234,56 EUR")});
    const IAP::Product* coins = run.Listener.Find("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->Metadata.PriceUnreadable);
    EXPECT_EQ(coins->Metadata.LocalizedPrice, IAP::Decimal{});
    EXPECT_TRUE(log.Contains("Unable to parse decimal price"));
    EXPECT_FALSE(run.Listener.Find("kit")->Metadata.PriceUnreadable);
    EXPECT_EQ(run.Listener.Find("kit")->Metadata.LocalizedPrice, *IAP::Decimal::Parse("1234.56"));
}

TEST_F(FacebookInstantStoreTest, ASignedUnconsumedPurchaseIsDeliveredAtStartAndConsumed) {
    Engine::LogCapture log;
    // The second purchase is well formed but signed with another key. It is left out with a log
    // line, and neither the first purchase nor the set-up suffers from it.
    Start({Signed("ig.coins", "token-1"), Signed("ig.kit", "forged", "another key")});
    ASSERT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_EQ(run.Listener.Purchases[0].Id, "coins");
    EXPECT_EQ(run.Listener.Purchases[0].TransactionId, "token-1");
    // The receipt is searched as text, so this also depends on its JSON being written without
    // spaces around the colon.
    EXPECT_NE(run.Listener.Purchases[0].Receipt.find(R"("Store":"FacebookInstantStore")"), std::string::npos);
    EXPECT_EQ(Consumed(), std::vector<std::string>{"token-1"});
    EXPECT_TRUE(log.Contains("Unverified purchase of ig.kit listed by the page: not delivered"));
}

// No fixture is used, because each case needs a store run of its own. The console is therefore
// silenced here and not in a SetUp.
TEST(FacebookInstantStore, StartFailuresAreLoggedAndFailTheSetUp) {
    Engine::Log::SetConsole(false);
    struct Case {
        const char* Name;
        std::string Function;
        std::string Method;
        std::string Data;
        const char* Logged;
    };
    // Both entries carry a valid signature and differ in token, so the repeated product id is what
    // makes the list unreadable. The whole list is refused, not just the second entry.
    const std::string twice =
        Json::Write(Json::Value(Json::Value::ArrayType{Signed("ig.kit", "a"), Signed("ig.kit", "b")}));
    // Function names the request that goes wrong. The "{}" case is valid JSON, but an object where
    // a list of purchases is expected.
    const Case cases[] = {
        {"purchases refused", "GetPurchases", "OnGetPurchasesFailure", "NETWORK_FAILURE",
         "Unable to load purchases list: NETWORK_FAILURE"},
        {"purchases unreadable", "GetPurchases", "OnGetPurchasesSuccess", "{}",
         "Unable to load purchases list: Unable to parse data"},
        {"one product listed twice", "GetPurchases", "OnGetPurchasesSuccess", twice,
         "Unable to load purchases list: Unable to parse data"},
        {"catalogue refused", "GetCatalog", "OnGetCatalogFailure", "CLIENT_UNSUPPORTED_OPERATION",
         "Unable to load products list: CLIENT_UNSUPPORTED_OPERATION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::LogCapture log;
        Testing::StoreModuleRun failing;
        // The catalogue is asked for after the purchases, so its failure can be reached only if an
        // empty purchase list is answered first.
        if (c.Function == "GetCatalog") failing.Page.Script("GetPurchases", {Bridge, "OnGetPurchasesSuccess", "[]"});
        failing.Page.Script(c.Function, {Bridge, c.Method, c.Data});
        failing.Start(
            std::make_shared<FacebookInstantPurchasingModule>(&failing.Page, Key, Engine::PlatformType::WebPlayer),
            "FacebookInstantStore", {{"coins", "ig.coins"}});
        EXPECT_EQ(failing.Listener.Controller, nullptr);
        ASSERT_EQ(failing.Listener.InitFailures.size(), 1u);
        EXPECT_EQ(failing.Listener.InitFailures[0], IAP::InitializationFailureReason::NoProductsAvailable);
        // The listener gets the same reason for every case, so the log line is what tells the
        // causes apart.
        EXPECT_TRUE(log.Contains(c.Logged));
    }
}

TEST_F(FacebookInstantStoreTest, APaidPurchaseIsDeliveredAndConsumedAndAFailedOneFails) {
    Engine::LogCapture log;
    Start();
    Buy("kit", "OnPurchaseSuccess", Json::Write(Signed("ig.kit", "token-2")));
    const auto asked = run.CallsOf("Purchase");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Find("productID")->AsString(), "ig.kit");
    ASSERT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_EQ(run.Listener.Purchases[0].Id, "kit");
    EXPECT_EQ(Consumed(), std::vector<std::string>{"token-2"});

    // A failure carries a bare code as its data, not JSON like a success.
    Buy("coins", "OnPurchaseFailure", "USER_INPUT");
    ASSERT_EQ(run.Listener.Failures.size(), 1u);
    EXPECT_EQ(run.Listener.Failures[0].Id, "coins");
    EXPECT_TRUE(log.Contains("USER_INPUT"));

    // Start scripts only successful consumes, so this failure is sent to the bridge directly. It
    // is logged and nothing more is expected of it.
    run.Page.SendMessage(Bridge, "OnConsumePurchaseFailure", "INVALID_PARAM");
    EXPECT_TRUE(log.Contains("Unable to consume transaction: INVALID_PARAM"));
}

TEST_F(FacebookInstantStoreTest, ForgedAndReplayedAnswersGrantNothingAndAreLogged) {
    Engine::LogCapture log;
    Start();
    // This delivery makes token-2 a known transaction, which the last case below relies on.
    Buy("kit", "OnPurchaseSuccess", Json::Write(Signed("ig.kit", "token-2")));
    ASSERT_EQ(run.Listener.Purchases.size(), 1u);
    Json::Value unsignedAnswer = Json::Value::MakeObject();
    unsignedAnswer["productID"] = "ig.kit";
    unsignedAnswer["purchaseToken"] = "token-3";
    struct Case {
        const char* Name;
        Json::Value Answer;
        PurchaseFailureReason Reason;
    };
    // The third case has a valid signature, but for ig.coins while ig.kit is being bought, so a
    // good signature alone is not enough. The last case matches in key and product, and only its
    // token has been seen before, hence the different reason.
    const Case cases[] = {
        {"signed with another key", Signed("ig.kit", "token-3", "guessed"), PurchaseFailureReason::SignatureInvalid},
        {"not signed", unsignedAnswer, PurchaseFailureReason::SignatureInvalid},
        {"another product", Signed("ig.coins", "token-4"), PurchaseFailureReason::SignatureInvalid},
        {"the delivered purchase again", Signed("ig.kit", "token-2"), PurchaseFailureReason::DuplicateTransaction},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Failures are cleared so that each case counts its own. Purchases are kept, so their
        // count must stay at the one genuine delivery throughout.
        run.Listener.Failures.clear();
        Buy("kit", "OnPurchaseSuccess", Json::Write(c.Answer));
        EXPECT_EQ(run.Listener.Purchases.size(), 1u);
        ASSERT_EQ(run.Listener.Failures.size(), 1u);
        EXPECT_EQ(run.Listener.Failures[0].Reason, c.Reason);
    }
    // The three signature cases log the product that was asked for, even when the answer names
    // ig.coins. The fourth case is counted by the next check.
    EXPECT_EQ(log.Count("Unverified purchase answer for ig.kit: nothing is granted"), 3);
    EXPECT_EQ(log.Count("repeats a delivered purchase"), 1);

    run.Listener.Failures.clear();
    // This answer is correctly signed and its token is new, so it can be refused only because no
    // purchase is open.
    run.Page.SendMessage(Bridge, "OnPurchaseSuccess", Json::Write(Signed("ig.kit", "token-9")));
    run.Frames();
    EXPECT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_TRUE(run.Listener.Failures.empty());
    EXPECT_TRUE(log.Contains("A purchase answer came while no purchase is open: ignored"));
    EXPECT_EQ(Consumed(), std::vector<std::string>{"token-2"});
}

}  // namespace
}  // namespace Tidewell::Purchasing
