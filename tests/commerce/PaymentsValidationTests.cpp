// The payment verification queue against a loopback backend: stored rows are sent one at a time and handled
// by the answer; each purchase is stored and reported at once; receipts give their verification fields.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "commerce/PaymentsValidation/PaymentsValidationManager.h"
#include "commerce/PaymentsValidation/SQLiteEventsDataRepository.h"
#include "core/Purchasing/StoreProduct.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "tests/online/AnalyticsTestServer.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::PaymentsValidation {
namespace {

using namespace std::chrono_literals;

// Gives a stored row whose Id is the only part that varies. Package, receipt, token, transaction
// id and user id are left untouched, which is why a request made from it carries them as empty
// strings.
VerifyProductRawData Row(const std::string& id) {
    VerifyProductRawData row;
    row.Id = id;
    row.VerifyInfo.Currency = "USD";
    row.VerifyInfo.Price = *IAP::Decimal::Parse("0.99");
    row.VerifyInfo.Product = "coins";
    row.VerifyInfo.ProductID = 7;
    row.VerifyInfo.Type = "product";
    row.VerifiedProduct.ID = "coins";
    row.VerifiedProduct.LocalizedPrice = *IAP::Decimal::Parse("0.99");
    row.VerifiedProduct.Payouts.push_back({"HardCurrency", "", 200});
    return row;
}

// Joins two clocks: the runtime steps in virtual time, while the loopback backend answers in real
// time. The manager is made by Start and not by SetUp, so that a test can store rows, script the
// answer or go offline before the queue is loaded.
class PaymentsTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        // Run counts on this rate: it turns seconds into frames by multiplying by ten.
        Engine::Time::SetTargetFrameRate(10);
        // The lambda reads the http member at each frame, so it must be disconnected before that
        // pointer is reset.
        _pump = runtime.AddPump([this] { http->Pump(); });
        device->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
        OnlineSettings settings;
        server = std::make_unique<MobileServices::Server>(*http, settings);
        server->Configure(backend->Url("v1"), std::string(32, 'k'));
        server->RegisterApiData(11, "uid", "1.0");
        // The manager is not handed this object. Rows saved here reach it through the file in the
        // data folder, so the name must match the one the manager opens.
        repository = std::make_shared<SQLiteEventsDataRepository>(folder.Path() / "payments.s3db");
    }
    // Users go before what they use: the manager before the server, the pump before the client it
    // calls. The table test also calls this by hand, so SetUp must be able to follow it within one
    // test.
    void TearDown() override {
        manager.reset();
        server.reset();
        _pump.Disconnect();
        http.reset();
        backend.reset();
    }

    // Call it after rows and reachability are prepared, since the queue is loaded inside
    // Initialize. A product without an ID is noted as an empty string, so an unexpected callback
    // still shows in the lists.
    void Start() {
        manager = std::make_unique<PaymentsValidationManager>(*server, *device, preferences);
        manager->Initialize([this](const IapVerifiedProduct& r) { reported.push_back(r.ID.value_or("")); },
                            [this](const IapVerifiedProduct& r) { refused.push_back(r.ID.value_or("")); });
    }
    // Frames of virtual time, each giving the loopback a moment to answer.
    void Run(double seconds) {
        // One pass is a tenth of a virtual second: Run(2) makes 20 steps, and Run(0.1) makes one.
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            runtime.Step();
            // Virtual frames take almost no real time. Without this sleep they would all pass
            // before the loopback could answer.
            std::this_thread::sleep_for(1ms);
        }
    }
    // Gives up after 3000 frames, which is 300 virtual seconds. The condition is tested before
    // each frame, so the run stops on the first frame that meets it. A failed assertion leaves
    // only this helper, not the calling test.
    void RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) Run(0.1);
        ASSERT_TRUE(done());
    }
    // The limit lies above the 150 rows of the largest test, so the count is never cut short.
    std::size_t Stored() { return repository->LoadEvents(1000).size(); }

    // Declared first because the preferences and the device take its path when they are built; it
    // is also destroyed last, after everything that has files in it.
    TestKit::TempFolder folder;
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::unique_ptr<Net::HttpClient> http = std::make_unique<Net::HttpClient>();
    std::unique_ptr<Testing::AnalyticsTestServer> backend = std::make_unique<Testing::AnalyticsTestServer>();
    std::unique_ptr<MobileServices::Server> server;
    Engine::PreferenceStore preferences{folder.Path() / "prefs.json"};
    std::unique_ptr<Engine::Device> device =
        std::make_unique<Engine::Device>(folder.Path(), "1.0", "com.tidewell.game");
    std::shared_ptr<SQLiteEventsDataRepository> repository;
    std::unique_ptr<PaymentsValidationManager> manager;
    std::vector<std::string> reported;
    std::vector<std::string> refused;

private:
    Engine::Connection _pump;
};

TEST_F(PaymentsTest, AFreshInstallationMakesTheEmptyTableAndSendsNothing) {
    Start();
    Run(2);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "payments.s3db"));
    EXPECT_EQ(Stored(), 0u);
    EXPECT_EQ(backend->Count(), 0u);
    EXPECT_FALSE(manager->Sending());
}

TEST_F(PaymentsTest, AStoredRowIsSentWithItsFieldsAndHandledByTheAnswer) {
    struct Case {
        const char* name;
        Testing::AnalyticsTestServer::Reply reply;
        // Every case starts with one row, so 0 means the answer removed it and 1 means it is kept
        // for another try.
        std::size_t storedAfter;
        std::vector<std::string> reported;
        std::vector<std::string> refused;
    };
    // Status 0 removes the row and reports it; 2001 and 2002 remove it and refuse it. Status 500
    // calls the refusal callback too but keeps the row, while a 503 keeps it and calls neither.
    const std::vector<Case> cases = {
        {"success", {200, R"({"status":0,"time":1})"}, 0, {"coins"}, {}},
        {"refused", {200, R"({"status":2002,"time":1})"}, 0, {}, {"coins"}},
        {"invalid params", {200, R"({"status":2001,"time":1})"}, 0, {}, {"coins"}},
        {"server error", {200, R"({"status":500,"time":1})"}, 1, {}, {"coins"}},
        {"no answer", {503, "busy"}, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework sets the fixture up once per test, not once per case, so the loop
        // renews it by hand to give each case an empty table and a request count of zero.
        TearDown();
        // TearDown has reset both pointers and SetUp dereferences both, so they must be made again
        // in between.
        http = std::make_unique<Net::HttpClient>();
        backend = std::make_unique<Testing::AnalyticsTestServer>();
        reported.clear();
        refused.clear();
        (void)std::filesystem::remove(folder.Path() / "payments.s3db");
        SetUp();
        repository->SaveEvent(Row("row-1"));
        backend->Answer(c.reply);
        Start();
        // The count shows that the request arrived, not that its answer was handled. The ten
        // frames that follow leave time for that and stay well short of the first retry.
        RunUntil([&] { return backend->Count() >= 1; });
        Run(1);
        EXPECT_EQ(Stored(), c.storedAfter);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(refused, c.refused);
        const auto request = backend->Requests().front();
        EXPECT_EQ(request.Path, "/v1/iap/verify");
        // The whole text is compared, so the alphabetical order of the keys, the price as a number
        // and the empty fields being sent rather than left out are all part of the check.
        EXPECT_EQ(request.Body,
                  R"({"currency":"USD","package":"","price":0.99,"product":"coins","product_id":7,"receipt":"",)"
                  R"("token":"","transaction_id":"","type":"product","user_id":""})");
        // Never again at once: a retry waits.
        const auto sent = backend->Count();
        // About six virtual seconds have then passed since the request, less than the 10 of
        // RetryWait(1), so even a kept row must not be sent again.
        Run(5);
        EXPECT_EQ(backend->Count(), sent);
    }
}

TEST_F(PaymentsTest, AnotherStatusIsRetriedAfterAGrowingWaitUpToTheCap) {
    repository->SaveEvent(Row("row-1"));
    backend->Answer({200, R"({"status":500,"time":1})"});
    Start();
    RunUntil([&] { return backend->Count() == 1; });
    // Stops one second before the retry is due: 9 of the 10 seconds.
    Run(PaymentsValidationManager::RetryWait(1) - 1);
    EXPECT_EQ(backend->Count(), 1u);
    RunUntil([&] { return backend->Count() == 2; });
    // If the second wait were no longer than the first, a third request could arrive within this
    // stretch.
    Run(PaymentsValidationManager::RetryWait(2) - 1);
    EXPECT_EQ(backend->Count(), 2u) << "the second wait is longer";
    // The sender ends by itself once its attempts are used up, so the count can be compared
    // exactly.
    RunUntil([&] { return !manager->Sending(); });
    EXPECT_EQ(backend->Count(), static_cast<std::size_t>(PaymentsValidationManager::MaxSendAttempts));
    EXPECT_EQ(Stored(), 1u) << "kept for the next start";
    EXPECT_EQ(PaymentsValidationManager::RetryWait(1), 10);
    EXPECT_EQ(PaymentsValidationManager::RetryWait(3), 40);
    // The wait grows from 10 to 40 in two steps; growth at that pace would be enormous by the
    // fiftieth, so this value shows the cap.
    EXPECT_EQ(PaymentsValidationManager::RetryWait(50), 300);
}

TEST_F(PaymentsTest, AnAuthorisationErrorStopsTheSender) {
    for (const char* id : {"row-1", "row-2"}) repository->SaveEvent(Row(id));
    backend->Answer({200, R"({"status":2,"time":1})"});
    Start();
    RunUntil([&] { return manager->Stopped(); });
    // A minute is longer than the first retry wait, so the single request shows that neither row-1
    // is retried nor row-2 tried.
    Run(60);
    EXPECT_EQ(backend->Count(), 1u);
    EXPECT_EQ(Stored(), 2u);
    EXPECT_FALSE(manager->Sending());
}

TEST_F(PaymentsTest, OfflineTheSenderWaitsAndGoesOnWhenTheConnectionReturns) {
    repository->SaveEvent(Row("row-1"));
    backend->Answer({200, R"({"status":0,"time":1})"});
    // Set before Start, so that the sender is offline from its first frame.
    device->ForceReachability(Engine::Reachability::NotReachable);
    Start();
    Run(30);
    EXPECT_EQ(backend->Count(), 0u);
    device->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
    // Waits for the row to go, not for the request, so the answer has been handled when the count
    // is read.
    RunUntil([&] { return Stored() == 0; });
    EXPECT_EQ(backend->Count(), 1u);
}

TEST_F(PaymentsTest, AtMostAHundredRowsAreLoaded) {
    std::vector<VerifyProductRawData> rows;
    for (int i = 0; i < 150; ++i) rows.push_back(Row("row-" + std::to_string(i)));
    repository->SaveEvents(rows);
    // Offline nothing leaves the queue, so its count is exactly what was loaded. The other 50 rows
    // stay in the table.
    device->ForceReachability(Engine::Reachability::NotReachable);
    Start();
    EXPECT_EQ(manager->QueueCount(), 100u);
    EXPECT_EQ(Stored(), 150u);
}

TEST_F(PaymentsTest, AValidatedPurchaseIsReportedAtOnceStoredAndVerifiedWithoutASecondReport) {
    backend->Answer({200, R"({"status":0,"time":1})"});
    Start();
    Purchasing::StoreProductPrototype prototype;
    prototype.ID = "coins";
    prototype.RefID = 7;
    prototype.Type = "Currency";
    prototype.Payouts.push_back({"HardCurrency", "", 200});
    Purchasing::StoreProduct product(prototype);
    IAP::Product record;
    record.Id = "coins";
    record.Metadata.IsoCurrencyCode = "EUR";
    record.Metadata.LocalizedPrice = *IAP::Decimal::Parse("1.99");
    record.Receipt = R"({"Store":"AppleAppStore","TransactionID":"t-9","Payload":"MIIabc"})";
    product.SetInternalProduct(record);
    manager->Validate(product, 12, 3, 40);
    // No frame has run since Validate, so the report cannot come from the backend's answer.
    EXPECT_EQ(reported, std::vector<std::string>{"coins"}) << "within the call";
    RunUntil([&] { return Stored() == 0; });
    Run(1);
    // A row left in the table before the start is reported when status 0 arrives. This purchase
    // was already reported by Validate, and a second report would count it twice.
    EXPECT_EQ(reported.size(), 1u) << "its verification reports nothing more";
    const auto body = backend->Requests().front().Body;
    EXPECT_NE(body.find(R"("price":1.99)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("receipt":"MIIabc")"), std::string::npos) << body;
    // The package comes from the device's identifier, and the price above from the store's
    // metadata.
    EXPECT_NE(body.find(R"("package":"com.tidewell.game")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("transaction_id":"t-9")"), std::string::npos) << body;
}

TEST_F(PaymentsTest, ReceiptsGiveTheirVerificationFields) {
    struct Case {
        const char* name;
        std::optional<std::string> receipt;
        std::string receiptField, token, transaction, user;
    };
    // The payload is JSON whose json member is itself JSON text, and the receipt wraps it once
    // more, so the purchase token lies three levels deep.
    const std::string google = R"({"json":"{\"orderId\":\"GPA.1\",\"purchaseToken\":\"tok\"}"})";
    const std::string googleNoOrder = R"({"json":"{\"purchaseToken\":\"tok\"}"})";
    // Writing through Json::Value escapes the payload, so the cases can give it as plain text.
    auto receipt = [](const std::string& store, const std::string& payload) {
        Json::Value root = Json::Value::MakeObject();
        root["Store"] = store;
        root["TransactionID"] = "tx";
        root["Payload"] = payload;
        return Json::Write(root);
    };
    // A Google order id replaces the receipt's transaction id: GPA.1 instead of tx. If the inner
    // JSON has no order id the field ends up empty, but a payload without inner JSON leaves tx in
    // place. Amazon gives its receipt and user ids, Apple the whole payload, and another store
    // only the transaction id.
    const std::vector<Case> cases = {
        {"google", receipt("GooglePlay", google), "", "tok", "GPA.1", ""},
        {"google without orderId", receipt("GooglePlay", googleNoOrder), "", "tok", "", ""},
        {"google payload no json", receipt("GooglePlay", "{}"), "", "", "tx", ""},
        {"amazon", receipt("AmazonApps", R"({"userId":"u1","receiptId":"r1"})"), "r1", "", "tx", "u1"},
        {"apple", receipt("AppleAppStore", "MIIdata"), "MIIdata", "", "tx", ""},
        {"other store", receipt("FacebookStore", "whatever"), "", "", "tx", ""},
        {"no receipt", std::nullopt, "", "", "", ""},
    };
    Start();
    Purchasing::StoreProductPrototype prototype;
    prototype.ID = "coins";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Purchasing::StoreProduct product(prototype);
        IAP::Product record;
        record.Id = "coins";
        record.Receipt = c.receipt;
        // This value is in none of the expected results: the transaction id is taken from the
        // receipt text alone, and without a receipt it stays empty.
        record.TransactionId = "own";
        product.SetInternalProduct(record);
        const auto built = manager->BuildRecord(product, 1, 0, 0);
        EXPECT_EQ(built.VerifyInfo.Receipt, c.receiptField);
        EXPECT_EQ(built.VerifyInfo.Token, c.token);
        EXPECT_EQ(built.VerifyInfo.TransactionID, c.transaction);
        EXPECT_EQ(built.VerifyInfo.UserID, c.user);
        EXPECT_EQ(built.Id.size(), 36u);
    }
    // An Amazon receipt without its id gives no record, and Validate reports nothing for it.
    Purchasing::StoreProduct product(prototype);
    IAP::Product record;
    record.Receipt = receipt("AmazonApps", R"({"userId":"u1"})");
    product.SetInternalProduct(record);
    EXPECT_THROW((void)manager->BuildRecord(product, 1, 0, 0), std::runtime_error);
    // The same product makes BuildRecord throw, so Validate must keep that exception from its
    // caller.
    manager->Validate(product, 1, 0, 0);
    // Covers the BuildRecord calls above as well: building a record reports nothing by itself.
    EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace Tidewell::PaymentsValidation
