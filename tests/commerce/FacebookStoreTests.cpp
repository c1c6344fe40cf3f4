// The web-payments store against a scripted page: products and unconsumed purchases at start, a purchase
// and its consume, and the answers a page could forge or replay, which grant nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commerce/Modules/FBPurchasingModuleJSBridge.h"
#include "commerce/Modules/FacebookPurchasingModule.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/json/Json.h"
#include "platform/social/SignedData.h"
#include "tests/commerce/StoreModuleFixture.h"

namespace Tidewell::Purchasing {
namespace {

using IAP::PurchaseFailureReason;

// The module under test and Signed share this key. Tests that want a signature to fail pass
// another one.
const std::string Key = "page-payments-test-key";
const char* Bridge = FBPurchasingModuleJSBridge::ObjectName;

// Signing happens on the bare pair of id and token. Fields that a test adds or changes on the
// returned entry, such as "consumed", are outside the signature.
Json::Value Signed(const std::string& productId, const std::string& token, const std::string& key = Key) {
    Json::Value payload = Json::Value::MakeObject();
    payload["product_id"] = productId;
    payload["purchase_token"] = token;
    Json::Value entry = payload;
    entry["signed_request"] = Social::SignedData::Sign(payload, key);
    return entry;
}

// The page's answers to all API requests arrive through one bridge method, so the uid in this
// envelope is what ties an answer to retrievePurchases, retrieveProducts or consumePurchase.
std::string Answer(const std::string& uid, const Json::Value& response) {
    Json::Value answer = Json::Value::MakeObject();
    answer["uid"] = uid;
    answer["response"] = response;
    return Json::Write(answer);
}

// Data({}) is an answer with an empty list, which is a valid start. An object without "data" is
// something else and fails the set-up.
Json::Value Data(Json::Value::ArrayType entries) {
    Json::Value response = Json::Value::MakeObject();
    response["data"] = Json::Value(std::move(entries));
    return response;
}

// The price text and the amount in cents are independent arguments, so callers keep them in step,
// as with "$4.99" and 499.
Json::Value Product(const std::string& id, const std::string& price, std::int64_t cents,
                    const std::string& currency = "USD") {
    Json::Value product = Json::Value::MakeObject();
    product["product_id"] = id;
    product["price"] = price;
    product["title"] = id + " title";
    product["description"] = id + " text";
    product["price_currency_code"] = currency;
    product["price_amount_cents"] = cents;
    return product;
}

class FacebookStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsole(false); }

    // Purchases, products and consumes all go through "API", so the scripts must be queued in the
    // order the store makes its requests: purchases first, then products, then any consumes.
    void ScriptStart(Json::Value purchases) {
        // The token is given as a value the page returns at once, not as a scripted callback, and
        // it must be set before the start because the first request carries it.
        run.Page.SetValue("GetAccessToken", "access-token");
        run.Page.Script("API", {Bridge, "OnAPIResponseReceived", Answer("retrievePurchases", purchases)});
        run.Page.Script(
            "API", {Bridge, "OnAPIResponseReceived",
                    Answer("retrieveProducts",
                           Data({Product("fb.coins", "$4.99", 499), Product("fb.kit", "$1.99", 199),
                                 Product("fb.euro", "1,99 EUR", 199, "EUR"), Product("fb.other", "$9.99", 999)}))});
        // Every consume is answered.
        for (int i = 0; i < 4; ++i)
            run.Page.Script("API", {Bridge, "OnAPIResponseReceived", Answer("consumePurchase", Data({}))});
    }
    // The set-up has to succeed here, so a test that expects it to fail calls run.Start itself. A
    // failed ASSERT in a helper leaves only the helper, not the test that called it.
    void Start(Json::Value purchases = Data({})) {
        ScriptStart(std::move(purchases));
        run.Start(std::make_shared<FacebookPurchasingModule>(&run.Page, Key, Engine::PlatformType::WebPlayer),
                  "FacebookStore", {{"coins", "fb.coins"}, {"kit", "fb.kit"}, {"euro", "fb.euro"}});
        ASSERT_NE(run.Listener.Controller, nullptr);
    }
    // Buys `id`; the page answers with `response`.
    void Buy(const std::string& id, const Json::Value& response) {
        // One UI answer is queued for each purchase, before the purchase is initiated, so that the
        // dialog request finds it waiting.
        run.Page.Script("UI", {Bridge, "OnUIResponseReceived", Answer("makePurchase", response)});
        run.Listener.Controller->InitiatePurchase(id);
        run.Frames();
    }
    std::vector<std::string> ConsumedPaths() const {
        std::vector<std::string> paths;
        // The recorded API calls include the two start requests, so consumes are picked out by
        // uid. The token is part of the path, as in "/token-1/consume".
        for (const auto& call : run.CallsOf("API"))
            if (call.Find("uid")->AsString() == "consumePurchase") paths.push_back(call.Find("path")->AsString());
        return paths;
    }

    Testing::StoreModuleRun run;
};

TEST_F(FacebookStoreTest, ProductsInDollarsAreRetrievedWithPricesFromCents) {
    Engine::LogCapture log;
    Start();
    const IAP::Product* coins = run.Listener.Find("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Metadata.LocalizedPrice, *IAP::Decimal::Parse("4.99"));
    EXPECT_EQ(coins->Metadata.LocalizedPriceString, "$4.99");
    EXPECT_EQ(coins->Metadata.LocalizedTitle, "fb.coins title");
    EXPECT_EQ(coins->Metadata.IsoCurrencyCode, "USD");
    EXPECT_NE(run.Listener.Find("kit"), nullptr);
    EXPECT_EQ(run.Listener.Find("euro"), nullptr) << "priced in another currency than USD";
    // A product in another currency is dropped with a log line while the other products stay
    // available. The set-up as a whole still succeeds.
    EXPECT_TRUE(log.Contains("Price must be in USD"));
    EXPECT_TRUE(run.Listener.Purchases.empty());
    // The purchases request carries the page's access token.
    const auto api = run.CallsOf("API");
    // The first request is indexed below, so the test stops here if fewer than the two start
    // requests were recorded.
    ASSERT_GE(api.size(), 2u);
    EXPECT_EQ(api[0].Find("uid")->AsString(), "retrievePurchases");
    EXPECT_EQ(api[0].Find("args")->Find("access_token")->AsString(), "access-token");
}

TEST_F(FacebookStoreTest, AStartAnswerWithoutDataFailsTheSetUp) {
    // The response is an empty object without a "data" list. No products answer is scripted, since
    // the set-up is expected to end at this one.
    run.Page.Script("API", {Bridge, "OnAPIResponseReceived", Answer("retrievePurchases", Json::Value::MakeObject())});
    run.Start(std::make_shared<FacebookPurchasingModule>(&run.Page, Key, Engine::PlatformType::WebPlayer),
              "FacebookStore", {{"coins", "fb.coins"}});
    EXPECT_EQ(run.Listener.Controller, nullptr);
    ASSERT_EQ(run.Listener.InitFailures.size(), 1u);
    EXPECT_EQ(run.Listener.InitFailures[0], IAP::InitializationFailureReason::NoProductsAvailable);
}

TEST_F(FacebookStoreTest, AnUnconsumedSignedPurchaseIsDeliveredAtStartAndConsumed) {
    Engine::LogCapture log;
    // This entry is signed with the right key, so its "consumed" flag is the only thing that keeps
    // it from being delivered.
    Json::Value consumed = Signed("fb.kit", "old-token");
    consumed["consumed"] = true;
    Json::Value forged = Signed("fb.kit", "forged-token", "another key");
    forged["consumed"] = false;
    Json::Value unsigned_ = Json::Value::MakeObject();
    unsigned_["product_id"] = "fb.kit";
    unsigned_["purchase_token"] = "no-signature";
    // Of the four entries only the first is delivered. It has no "consumed" field at all, which
    // shows that a missing flag counts as not consumed.
    Start(Data({Signed("fb.coins", "token-1"), consumed, forged, unsigned_}));

    ASSERT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_EQ(run.Listener.Purchases[0].Id, "coins");
    EXPECT_EQ(run.Listener.Purchases[0].TransactionId, "token-1");
    Json::Value receipt;
    ASSERT_TRUE(Json::Read(run.Listener.Purchases[0].Receipt, receipt));
    EXPECT_EQ(receipt.Find("Store")->AsString(), "FacebookStore");
    EXPECT_EQ(receipt.Find("TransactionID")->AsString(), "token-1");
    // The payload is a string holding "{}", not a nested object, so it is read with AsString.
    EXPECT_EQ(receipt.Find("Payload")->AsString(), "{}");
    EXPECT_EQ(ConsumedPaths(), std::vector<std::string>{"/token-1/consume"});
    // The count covers the entry with the foreign signature and the one with none. The consumed
    // entry is passed over without this message.
    EXPECT_EQ(log.Count("Unverified purchase of fb.kit listed by the page: not delivered"), 2);
}

TEST_F(FacebookStoreTest, APaidPurchaseIsDeliveredAndConsumed) {
    Start();
    Buy("kit", Signed("fb.kit", "token-2"));
    const auto ui = run.CallsOf("UI");
    ASSERT_EQ(ui.size(), 1u);
    // Comparing the written text pins the order of the arguments as well as their values.
    EXPECT_EQ(Json::Write(*ui[0].Find("args")), R"({"method":"pay","action":"purchaseiap","product_id":"fb.kit"})");
    ASSERT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_EQ(run.Listener.Purchases[0].Id, "kit");
    EXPECT_EQ(run.Listener.Purchases[0].TransactionId, "token-2");
    EXPECT_EQ(ConsumedPaths(), std::vector<std::string>{"/token-2/consume"});
}

TEST_F(FacebookStoreTest, APendingAnswerIsNotConsumed) {
    Start();
    // The listener now answers Pending to what it is given. The purchase still reaches it, but the
    // store must not consume the token, because consuming follows only a completed purchase.
    run.Listener.Answer = IAP::PurchaseProcessingResult::Pending;
    Buy("kit", Signed("fb.kit", "token-2"));
    ASSERT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_TRUE(ConsumedPaths().empty());
}

TEST_F(FacebookStoreTest, AClosedDialogFailsWithItsMessage) {
    Engine::LogCapture log;
    Start();
    Json::Value closed = Json::Value::MakeObject();
    closed["error_message"] = "User canceled the order";
    Buy("kit", closed);
    // An empty response holds neither a purchase nor an error message, so the failure is logged as
    // "Unknown error". This second purchase can start because the failed first one is no longer
    // open.
    Buy("coins", Json::Value::MakeObject());
    ASSERT_EQ(run.Listener.Failures.size(), 2u);
    EXPECT_EQ(run.Listener.Failures[0].Id, "kit");
    EXPECT_EQ(run.Listener.Failures[1].Id, "coins");
    EXPECT_TRUE(log.Contains("User canceled the order"));
    EXPECT_TRUE(log.Contains("Unknown error"));
    EXPECT_TRUE(run.Listener.Purchases.empty());
}

TEST_F(FacebookStoreTest, ForgedAndReplayedAnswersGrantNothingAndAreLogged) {
    Engine::LogCapture log;
    Start();
    // A genuine purchase comes first, so that token-2 is already delivered when the last case
    // sends it again.
    Buy("kit", Signed("fb.kit", "token-2"));
    ASSERT_EQ(run.Listener.Purchases.size(), 1u);

    struct Case {
        const char* Name;
        Json::Value Response;
        PurchaseFailureReason Reason;
    };
    Json::Value unsignedAnswer = Json::Value::MakeObject();
    unsignedAnswer["product_id"] = "fb.kit";
    unsignedAnswer["purchase_token"] = "token-3";
    // Its signature is valid for token-3 while the plain field says token-4. The case passes only
    // if the signed contents are compared with the fields beside them, not if the signature alone
    // is checked.
    Json::Value swapped = Signed("fb.kit", "token-3");
    swapped["purchase_token"] = "token-4";  // the signature names another token
    // The first four answers fail on the signature or on what it covers. The fifth is correct in
    // every field and is refused only as a repeat, so it must give DuplicateTransaction.
    const Case cases[] = {
        {"signed with another key", Signed("fb.kit", "token-3", "guessed key"),
         PurchaseFailureReason::SignatureInvalid},
        {"not signed", unsignedAnswer, PurchaseFailureReason::SignatureInvalid},
        {"signed for another token", swapped, PurchaseFailureReason::SignatureInvalid},
        {"another product than the one bought", Signed("fb.coins", "token-5"), PurchaseFailureReason::SignatureInvalid},
        {"the delivered purchase again", Signed("fb.kit", "token-2"), PurchaseFailureReason::DuplicateTransaction},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case must add exactly one failure of its own, while the purchase count stays at one
        // over the whole loop.
        run.Listener.Failures.clear();
        Buy("kit", c.Response);
        EXPECT_EQ(run.Listener.Purchases.size(), 1u);
        ASSERT_EQ(run.Listener.Failures.size(), 1u);
        EXPECT_EQ(run.Listener.Failures[0].Id, "kit");
        EXPECT_EQ(run.Listener.Failures[0].Reason, c.Reason);
    }
    // Four cases end in this message, always naming fb.kit as the product asked for, even where
    // the answer is for fb.coins. With the single repeat below, that accounts for all five cases.
    EXPECT_EQ(log.Count("Unverified purchase answer for fb.kit: nothing is granted"), 4);
    EXPECT_EQ(log.Count("Purchase answer for fb.kit repeats a delivered purchase: nothing is granted"), 1);

    // An answer no purchase asked for is dropped.
    run.Listener.Failures.clear();
    // The signature is good and token-6 has not been used, so the missing open purchase is the
    // only ground for ignoring it. It causes neither a delivery nor a failure.
    run.Page.SendMessage(Bridge, "OnUIResponseReceived", Answer("makePurchase", Signed("fb.kit", "token-6")));
    run.Frames();
    EXPECT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_TRUE(run.Listener.Failures.empty());
    EXPECT_TRUE(log.Contains("A purchase answer came while no purchase is open: ignored"));
    EXPECT_EQ(ConsumedPaths(), std::vector<std::string>{"/token-2/consume"});
}

TEST_F(FacebookStoreTest, UnreadableAnswersAreLoggedAndAnswersWithoutUidIgnored) {
    Engine::LogCapture log;
    Start();
    // Text that is not JSON has no uid to match, so it is logged and the purchase of kit stays
    // open. That open purchase is what the next answer, which does have a uid, brings to an end.
    run.Page.Script("UI", {Bridge, "OnUIResponseReceived", "not json"});
    run.Listener.Controller->InitiatePurchase("kit");
    run.Frames();
    EXPECT_TRUE(log.Contains("Unable to parse UI response data"));
    EXPECT_TRUE(run.Listener.Failures.empty()) << "without a uid the answer reaches no request";
    // With its uid, an unreadable response is an answer without response.
    run.Page.SendMessage(Bridge, "OnUIResponseReceived", R"({"uid":"makePurchase","response":"text"})");
    run.Frames();
    // The response was a string instead of an object. It still reaches the waiting request through
    // its uid and fails that purchase.
    ASSERT_EQ(run.Listener.Failures.size(), 1u);
    EXPECT_EQ(run.Listener.Failures[0].Id, "kit");
    // The array is cut off before its closing bracket, so parsing fails on the API side too.
    run.Page.SendMessage(Bridge, "OnAPIResponseReceived", "[1,2");
    EXPECT_TRUE(log.Contains("Unable to parse API response data"));
}

TEST_F(FacebookStoreTest, OffTheWebPlayerTheModuleRegistersNoStoreAndTheBridgeCallsNothing) {
    Engine::LogCapture log;
    IAP::ConfigurationBuilder configuration;
    // The module gets the same page and key as elsewhere, and only the platform differs. The
    // standard module is added after it so that a store remains to complete the set-up.
    configuration.Modules.push_back(
        std::make_shared<FacebookPurchasingModule>(&run.Page, Key, Engine::PlatformType::Android));
    configuration.Modules.push_back(run.Service->StandardModule());
    configuration.Products.push_back({"coins", {{"FacebookStore", "fb.coins"}}});
    run.Service->Initialize(run.Listener, std::move(configuration));
    run.Frames();
    EXPECT_EQ(run.Service->CustomStore(), nullptr);
    ASSERT_NE(run.Listener.Controller, nullptr) << "the standard store serves";
    // Not even the start requests may reach the page on this platform.
    EXPECT_TRUE(run.Page.Calls().empty());

    // The bridge is created directly with no page behind it, to check that its calls then log or
    // return an empty result instead of using the null pointer.
    auto& bridge =
        run.Runtime.Scenes().PersistentScene().CreateNode("Pageless").AddComponent<FBPurchasingModuleJSBridge>(nullptr);
    bridge.UI("makePurchase", Json::Value::MakeObject());
    EXPECT_EQ(bridge.GetAccessToken(), "");
    EXPECT_TRUE(log.Contains("UI is not implemented on this platform"));
}

}  // namespace
}  // namespace Tidewell::Purchasing
