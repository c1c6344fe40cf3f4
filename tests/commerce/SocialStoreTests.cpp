// The social network's store against a backend on loopback and a scripted page: products and unfinished
// transactions come from the backend, a payment counts only once the backend holds its transaction, and a
// payment the page forges or replays grants nothing.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "commerce/Modules/SocialPurchasingModule.h"
#include "commerce/Modules/SocialPurchasingStore.h"
#include "core/Localization/LocalizationService.h"
#include "core/Social/SocialAPIJSBridge.h"
#include "core/Social/SocialAPIManager.h"
#include "online/MSConstants.h"
#include "online/Server.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "tests/commerce/StoreModuleFixture.h"
#include "tests/support/LoopbackServer.h"

namespace Tidewell::Purchasing {
namespace {

using namespace std::chrono_literals;
using IAP::PurchaseFailureReason;

// A row of the list the backend serves: Id goes out as transaction_id and ApiId as
// api_transaction_id. The tests let the page name a payment by either one ("api-2" or "tx-3"),
// while the listener is expected to see Id.
struct BackendTransaction {
    std::string Id;
    std::string ApiId;
    int Product = 0;
    bool Completed = false;
};

// The backend's products, transactions and transaction publishing; the test's thread and the server's share it.
class Backend {
public:
    // The handlers are registered and the port is bound before the listening thread starts, so
    // Url() is usable as soon as the constructor returns. The handlers run on the server's side,
    // so each takes the mutex before it touches a member.
    Backend() {
        _server.Post("/v1/products/fetch", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            // The raw body is kept, so a test can check both the language sent and how often the
            // products were asked for.
            _langs.push_back(request.body);
            response.set_content(
                R"({"status":0,"time":1,"data":[)"
                R"({"id":11,"localized_title":"Coins","localized_description":"A bag","currency_code":"VK","localized_price":5},)"
                R"({"id":12,"localized_title":"Kit","localized_description":"A box","currency_code":"VK","localized_price":2.5}]})",
                "application/json");
        });
        _server.Post("/v1/transactions/fetch", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            ++_fetches;
            // The counter has already gone up, so the fetch that reaches the threshold lists the
            // late transaction itself. With 4 fetches made and AddLate(t, 3), the threshold is 7:
            // fetches 5 and 6 go without it and fetch 7 shows it.
            if (_addAfterFetches > 0 && _fetches >= _addAfterFetches) {
                _transactions.push_back(_late);
                // Zero disarms the threshold; otherwise each later fetch would append the same
                // transaction again.
                _addAfterFetches = 0;
            }
            Json::Value list = Json::Value::MakeArray();
            for (const auto& t : _transactions) {
                Json::Value item = Json::Value::MakeObject();
                item["transaction_id"] = t.Id;
                item["api_transaction_id"] = t.ApiId;
                item["product_id"] = t.Product;
                item["completed"] = t.Completed;
                list.Append(std::move(item));
            }
            Json::Value body = Json::Value::MakeObject();
            // A simulated failure is carried by this field of the body; the list is still sent
            // along with it.
            body["status"] = _transactionsStatus;
            body["time"] = 1;
            body["data"] = std::move(list);
            response.set_content(Json::Write(body), "application/json");
        });
        _server.Post("/v1/transactions/publish", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            Json::Value body;
            (void)Json::Read(request.body, body);
            // A body that is not an object, or has no transaction_id, is recorded as an empty id.
            const std::string id =
                body.IsObject() && body.Find("transaction_id") ? body.Find("transaction_id")->AsString() : "";
            // Recorded before the outcome is decided, so Published() counts attempts, including
            // those answered with status 500.
            _published.push_back(id);
            // When publishing is switched off the transaction keeps Completed = false, so later
            // fetches go on listing it as open.
            if (_publishWorks)
                for (auto& t : _transactions)
                    if (t.Id == id) t.Completed = true;
            response.set_content(_publishWorks ? R"({"status":0,"time":1})" : R"({"status":500,"time":1})",
                                 "application/json");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = TestKit::ListenInBackground(_server);
    }
    // Stopping the server lets the listening thread return; the join must follow, because
    // destroying a joinable std::thread ends the program.
    ~Backend() {
        _server.stop();
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/v1"; }

    void Add(BackendTransaction t) {
        std::lock_guard lock(_mutex);
        _transactions.push_back(std::move(t));
    }
    // The transaction appears with the n-th fetch from now.
    void AddLate(BackendTransaction t, int fetchesFromNow) {
        std::lock_guard lock(_mutex);
        _late = std::move(t);
        // Counted from the fetches already made, so fetchesFromNow should be at least 1. Only one
        // late transaction can be pending: a second call replaces the first.
        _addAfterFetches = _fetches + fetchesFromNow;
    }
    void SetTransactionsStatus(int status) {
        std::lock_guard lock(_mutex);
        _transactionsStatus = status;
    }
    void SetPublishWorks(bool works) {
        std::lock_guard lock(_mutex);
        _publishWorks = works;
    }
    int Fetches() const {
        std::lock_guard lock(_mutex);
        return _fetches;
    }
    // Returned by value: the test compares a snapshot taken under the lock while the server may
    // still be appending.
    std::vector<std::string> Published() const {
        std::lock_guard lock(_mutex);
        return _published;
    }
    std::vector<std::string> Langs() const {
        std::lock_guard lock(_mutex);
        return _langs;
    }

private:
    // Mutable so that the const getters can lock it too.
    mutable std::mutex _mutex;
    std::vector<BackendTransaction> _transactions;
    BackendTransaction _late;
    int _addAfterFetches = 0;
    int _fetches = 0;
    int _transactionsStatus = 0;
    bool _publishWorks = true;
    std::vector<std::string> _published;
    std::vector<std::string> _langs;
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

// Wires the module to the loopback backend and the scripted page. The members are built in the
// order they are declared, and many take references to earlier ones, so that order matters: the
// backend comes first and is destroyed last, after the HTTP client and the run that use it.
class SocialStoreTest : public ::testing::Test {
protected:
    // Runs after the members exist and before Start(): the locale "xx" has to be in the settings
    // before it is loaded, and the server needs the backend's address before the module sends its
    // first request.
    SocialStoreTest() {
        Engine::Log::SetConsole(false);
        Engine::Time::SetTargetFrameRate(10);
        localeSettings->DefaultLocale = "xx";
        localeSettings->Locales.push_back({"xx", "Test"});
        localization.LoadLocalizationData("xx");
        server.Configure(backend.Url(), std::string(256, '0'));
        server.RegisterApiData(MobileServices::MSConstants::Android, "uid-1", "1.0.0");
    }
    // The reset is a static call, so it clears state that would otherwise carry over into the next
    // test of the same process.
    ~SocialStoreTest() override { Localization::LocalizationService::ResetState(); }

    // Three products are asked for, but the backend defines only 11 and 12, so "gems" has no
    // definition to match. The wait ends on failure as well as on success; a test that goes on to
    // Buy() relies on Controller being set, as Buy() uses it unchecked.
    void Start() {
        run.Start(
            std::make_shared<SocialPurchasingModule>(localization, server, manager, Engine::PlatformType::WebPlayer),
            "SocialStore", {{"coins", "11"}, {"kit", "12"}, {"gems", "13"}});
        RunUntil([&] { return run.Listener.Controller != nullptr || !run.Listener.InitFailures.empty(); });
    }
    template <class Done>
    void RunUntil(Done done, int frames = 2000) {
        // The condition is checked before each frame, and one more frame runs afterwards to let
        // work queued by the last one finish. Running out of frames is not reported, so the caller
        // has to assert the result. A condition that is always false with 20 frames simply runs
        // 21.
        for (int i = 0; i < frames && !done(); ++i) Frame();
        Frame();
    }
    void Frame() {
        run.Frames(1);
        // The backend answers on a real thread, so frames alone are not enough: the pause gives it
        // wall-clock time to reply between pumps.
        std::this_thread::sleep_for(1ms);
    }
    // The page answers a "BuyProduct" with `method` and `data`.
    void Buy(const std::string& id, const std::string& method, const std::string& data) {
        // The answer has to be scripted before the purchase starts, since starting it is what
        // makes the store call the page.
        run.Page.Script("BuyProduct", {SocialAPIJSBridge::ObjectName, method, data});
        // Successes and failures are counted together, so the wait ends with whichever comes
        // first. If neither comes, the full 2000 frames run.
        const auto outcomes = Outcomes();
        run.Listener.Controller->InitiatePurchase(id);
        RunUntil([&] { return Outcomes() > outcomes; });
    }
    std::size_t Outcomes() const { return run.Listener.Purchases.size() + run.Listener.Failures.size(); }
    // The ids are pasted in without escaping, so they must not contain quotes or backslashes.
    static std::string Paid(const std::string& productId, const std::string& transactionId) {
        return R"({"productId":")" + productId + R"(","transactionId":")" + transactionId + R"("})";
    }

    Backend backend;
    Testing::StoreModuleRun run;
    Net::HttpClient http;
    // Each engine step also pumps the HTTP client, so replies arrive only while frames run. It is
    // declared after both run and http because it registers with the one and calls the other.
    Engine::Connection pump = run.Runtime.AddPump([this] { http.Pump(); });
    OnlineSettings online;
    MobileServices::Server server{http, online};
    std::shared_ptr<LocalizationSettings> localeSettings = std::make_shared<LocalizationSettings>();
    Engine::Resources resources{run.Folder.Path()};
    Engine::PreferenceStore preferences{run.Folder.Path() / "prefs.json"};
    Localization::LocalizationService localization{localeSettings, resources, preferences};
    // The node carries ObjectName because the page addresses its messages to an object of that
    // name.
    SocialAPIJSBridge& bridge = run.Runtime.Scenes()
                                    .PersistentScene()
                                    .CreateNode(SocialAPIJSBridge::ObjectName)
                                    .AddComponent<SocialAPIJSBridge>("device", &run.Page);
    SocialAPIManager manager{bridge};
};

TEST_F(SocialStoreTest, ProductsComeFromTheBackendInTheCurrentLanguage) {
    // The capture starts before Start(), so the messages logged during set-up are caught.
    Engine::LogCapture log;
    Start();
    ASSERT_NE(run.Listener.Controller, nullptr);
    const IAP::Product* coins = run.Listener.Find("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Metadata.LocalizedPriceString, "5 VK");
    EXPECT_EQ(coins->Metadata.LocalizedPrice, IAP::Decimal::FromUnits(5));
    EXPECT_EQ(coins->Metadata.LocalizedTitle, "Coins");
    EXPECT_EQ(coins->Metadata.IsoCurrencyCode, "VK");
    EXPECT_EQ(run.Listener.Find("kit")->Metadata.LocalizedPrice, *IAP::Decimal::Parse("2.5"));
    // The product without a definition is left out and logged, while the other two remain on sale.
    EXPECT_EQ(run.Listener.Find("gems"), nullptr);
    EXPECT_TRUE(log.Contains("Unable to find server definition for product gems:13"));
    // One entry means that the products were fetched exactly once.
    EXPECT_EQ(backend.Langs(), std::vector<std::string>{R"({"lang":"xx"})"});
    EXPECT_TRUE(run.Listener.Purchases.empty());
}

TEST_F(SocialStoreTest, AnUnavailableBackendFailsTheSetUp) {
    Engine::LogCapture log;
    // Only the transactions request reports a failure; the products still load. Set-up has to fail
    // all the same, with a single notice and no controller.
    backend.SetTransactionsStatus(500);
    Start();
    EXPECT_EQ(run.Listener.Controller, nullptr);
    ASSERT_EQ(run.Listener.InitFailures.size(), 1u);
    EXPECT_TRUE(log.Contains("Unable to load server transactions"));
}

TEST_F(SocialStoreTest, AnUnfinishedTransactionIsDeliveredAtStartAndMarkedUsed) {
    // tx-0 is already completed and must be skipped; tx-1 is open and has to be delivered although
    // no purchase was started in this session.
    backend.Add({"tx-0", "api-0", 11, true});
    backend.Add({"tx-1", "api-1", 12, false});
    Start();
    // The publish is an HTTP request of its own that can come after the delivery, so it is waited
    // for separately.
    RunUntil([&] { return !backend.Published().empty(); });
    ASSERT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_EQ(run.Listener.Purchases[0].Id, "kit");
    EXPECT_EQ(run.Listener.Purchases[0].TransactionId, "tx-1");
    EXPECT_NE(run.Listener.Purchases[0].Receipt.find(R"("Store":"SocialStore")"), std::string::npos);
    EXPECT_EQ(backend.Published(), std::vector<std::string>{"tx-1"});
}

TEST_F(SocialStoreTest, APaymentCountsOnceTheBackendHoldsItsTransaction) {
    Start();
    // Added after Start(), otherwise it would be delivered as an unfinished transaction at set-up
    // and not as the answer to this purchase.
    backend.Add({"tx-2", "api-2", 11, false});
    const int before = backend.Fetches();
    Buy("coins", "OnProductPurchased", Paid("11", "api-2"));
    ASSERT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_EQ(run.Listener.Purchases[0].Id, "coins");
    EXPECT_EQ(run.Listener.Purchases[0].TransactionId, "tx-2");
    EXPECT_EQ(backend.Fetches(), before + 1) << "found at the first look, without a wait";
    const auto asked = run.CallsOf("BuyProduct");
    ASSERT_EQ(asked.size(), 1u);
    // The page is asked with the store's product id and a price written "5.0", unlike the "5 VK"
    // shown to the player.
    EXPECT_EQ(Json::Write(asked[0]), R"({"productId":"11","title":"Coins","description":"A bag","price":"5.0"})");
    RunUntil([&] { return !backend.Published().empty(); });
    EXPECT_EQ(backend.Published(), std::vector<std::string>{"tx-2"});

    // A transaction the backend records late is found at a later look.
    backend.AddLate({"tx-3", "api-3", 12, false}, 3);
    const int fetches = backend.Fetches();
    // This time the page names the backend's own id, not the api id. The first two looks miss the
    // transaction and the third finds it, hence fetches + 3.
    Buy("kit", "OnProductPurchased", Paid("12", "tx-3"));
    ASSERT_EQ(run.Listener.Purchases.size(), 2u);
    EXPECT_EQ(run.Listener.Purchases[1].TransactionId, "tx-3");
    EXPECT_EQ(backend.Fetches(), fetches + 3);
}

TEST_F(SocialStoreTest, APaymentTheBackendNeverRecordsFailsAfterFiveLooks) {
    Engine::LogCapture log;
    Start();
    // Read after Start(), so the fetch made during set-up is not counted among the attempts.
    const int before = backend.Fetches();
    Buy("coins", "OnProductPurchased", Paid("11", "api-unknown"));
    EXPECT_TRUE(run.Listener.Purchases.empty());
    ASSERT_EQ(run.Listener.Failures.size(), 1u);
    EXPECT_EQ(run.Listener.Failures[0].Id, "coins");
    // The number of looks is bounded: after FetchAttempts fetches the purchase ends as a failure
    // and does not stay pending.
    EXPECT_EQ(backend.Fetches(), before + SocialPurchasingStore::FetchAttempts);
    EXPECT_TRUE(log.Contains("Unable to fetch an unfinished transaction for current product"));
    EXPECT_TRUE(log.Contains("Unable to find an unfinished transaction for current product"));
}

TEST_F(SocialStoreTest, ForgedAndReplayedPaymentsGrantNothingAndAreLogged) {
    Engine::LogCapture log;
    backend.SetPublishWorks(false);  // so the backend keeps listing the delivered transaction as open
    Start();
    // One valid payment for coins, an open transaction that belongs to product 12, and a completed
    // one for product 11. Each of the last two differs from a valid coins payment in a single
    // respect.
    backend.Add({"tx-2", "api-2", 11, false});
    backend.Add({"tx-9", "api-9", 12, false});
    backend.Add({"tx-8", "api-8", 11, true});
    Buy("coins", "OnProductPurchased", Paid("11", "api-2"));
    ASSERT_EQ(run.Listener.Purchases.size(), 1u);
    // From here tx-2 is delivered yet still open on the backend, so a replay of it can be
    // recognised only by the store's own record of what it delivered.
    RunUntil([&] { return log.Contains("Unable to mark transaction used: tx-2"); });
    EXPECT_TRUE(log.Contains("Unable to mark transaction used: tx-2"));

    // With no purchase in progress, a payment is refused at once.
    run.Page.SendMessage(SocialAPIJSBridge::ObjectName, "OnProductPurchased", Paid("12", "api-9"));
    // A refusal without a purchase produces no listener call to wait for, so a fixed number of
    // frames is run and the absence is checked.
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_TRUE(run.Listener.Failures.empty());
    EXPECT_TRUE(log.Contains("Social payment for 12 refused: that purchase is not in progress"));

    struct Case {
        const char* Name;
        std::string Data;
        PurchaseFailureReason Reason;
    };
    // Only the replay is told apart as DuplicateTransaction. "api-9" is open but its product is
    // 12, and "tx-8" is for product 11 but completed, so both end as Unknown.
    const Case cases[] = {
        {"no transaction id", Paid("11", ""), PurchaseFailureReason::Unknown},
        {"the delivered payment again", Paid("11", "api-2"), PurchaseFailureReason::DuplicateTransaction},
        {"another product's transaction", Paid("11", "api-9"), PurchaseFailureReason::Unknown},
        {"a completed transaction", Paid("11", "tx-8"), PurchaseFailureReason::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Cleared for each case so that the count of one belongs to that case; Purchases is left
        // to accumulate, and staying at 1 shows that nothing more was granted.
        run.Listener.Failures.clear();
        Buy("coins", "OnProductPurchased", c.Data);
        EXPECT_EQ(run.Listener.Purchases.size(), 1u);
        ASSERT_EQ(run.Listener.Failures.size(), 1u);
        EXPECT_EQ(run.Listener.Failures[0].Reason, c.Reason);
    }
    EXPECT_TRUE(log.Contains("Social payment for 11 refused: it names no transaction"));
    EXPECT_TRUE(log.Contains("Social payment for 11 repeats a delivered transaction: nothing is granted"));

    // A payment for another product than the one being bought is refused; the purchase stays open until its
    // own answer.
    run.Listener.Failures.clear();
    // api-9 is a genuine open transaction for product 12, so what makes this answer wrong is that
    // coins, product 11, is being bought.
    run.Page.Script("BuyProduct", {SocialAPIJSBridge::ObjectName, "OnProductPurchased", Paid("12", "api-9")});
    run.Listener.Controller->InitiatePurchase("coins");
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(run.Listener.Purchases.size(), 1u);
    EXPECT_TRUE(run.Listener.Failures.empty());
    // This failure names product 11 and reaches the listener, which shows that the purchase was
    // still open after the refused answer.
    run.Page.SendMessage(SocialAPIJSBridge::ObjectName, "OnProductPurchaseFailed",
                         R"({"productId":"11","error":"closed"})");
    RunUntil([&] { return !run.Listener.Failures.empty(); }, 50);
    ASSERT_EQ(run.Listener.Failures.size(), 1u);
    EXPECT_EQ(run.Listener.Failures[0].Id, "coins");
}

TEST_F(SocialStoreTest, ADeclinedPaymentFailsWithThePagesError) {
    Engine::LogCapture log;
    Start();
    // The page names the product by its store id 11, and the listener gets the catalogue id
    // "coins". The error text is looked for in the log, since the listener receives only a reason
    // code.
    Buy("coins", "OnProductPurchaseFailed", R"({"productId":"11","error":"user closed the dialog"})");
    ASSERT_EQ(run.Listener.Failures.size(), 1u);
    EXPECT_EQ(run.Listener.Failures[0].Id, "coins");
    EXPECT_TRUE(log.Contains("user closed the dialog"));
}

}  // namespace
}  // namespace Tidewell::Purchasing
