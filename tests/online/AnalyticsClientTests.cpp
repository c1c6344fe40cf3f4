/*
 * Runs the two analytics clients against local HTTP servers and checks what they send, store and
 * delete. Events pushed through a Clients object become rows in one SQLite file per client; a full
 * batch, a timed wait or a start with stored rows leads to an upload, and the reply decides
 * whether the rows leave the file. Most tests share a fixture with a scripted server and move the
 * clocks by hand, so timing rules can be checked without real minutes passing. The later tests
 * leave the fixture aside: one kills a forked process to prove that pushed rows are durable, and
 * one reads raw request bytes to check header order.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include "tests/support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

#include "../platform/net/RawHttpServer.h"
#include "AnalyticsTestClients.h"
#include "AnalyticsTestServer.h"
#include "core/RoutineRunner/RoutineRunner.h"
#include "online/TWSAnalytics/LevelStartEvent.h"
#include "online/TWSAnalytics/PaymentEvent.h"
#include "online/TWSAnalytics/ServerEventsDataPublisher.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/TWSAnalytics/TransactionEvent.h"
#include "online/Tallybird/InstallEvent.h"
#include "online/Tallybird/LoginEvent.h"
#include "online/Tallybird/ServerEventsDataPublisher.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "platform/storage/Database.h"
#include "platform/storage/Statement.h"

namespace Tidewell {
namespace {

using Testing::AnalyticsTestServer;
using namespace Testing;
// GoogleTest builds a new fixture object for each test, so each starts with its own folder, server
// and settings. The settings are filled in before the test body runs, and a test that needs other
// values must change them before it builds its Clients.
struct AnalyticsTest : ::testing::Test {
    TestKit::TempFolder folder{"analytics"};
    AnalyticsTestServer server;
    AnalyticsSettings settings;
    void SetUp() override {
        Engine::Log::SetConsole(false);
        settings.TWSAnalyticsURL = server.Url("v1");
        settings.TWSAnalyticsKey = TwsKey;
        settings.TallybirdURL = server.Url("v2");
        settings.TallybirdKey = TallyKey;
        settings.SignaturePrefix = Prefix;
        // One second keeps the refused-upload case in which the server stays silent from stalling
        // the run.
        settings.TWSAnalyticsTimeoutSeconds = 1;
        settings.TallybirdTimeoutSeconds = 1;
    }
    // Each client has its own file in the shared folder, so the stored rows of one can be counted
    // without those of the other.
    std::filesystem::path TwsFile() const { return folder / "twsanalytics_events.s3db"; }
    std::filesystem::path TallyFile() const { return folder / "tallybird_events.s3db"; }
};

TEST_F(AnalyticsTest, TwsUploadCarriesSignedHeadersAndTheRowsAsOneArray) {
    Clients clients(folder, settings);
    clients.Start();
    TWSAnalytics::TransactionEvent transaction;
    transaction.EventSubType = "new_user_promo";
    transaction.Amount = 7;
    transaction.Currency = "HARD";
    transaction.Category = "";
    // These two events and the eight levels below make exactly ten rows. The order matters,
    // because the checks read row 0 as the transaction and row 1 as the payment.
    clients.tws->PushEvent(transaction);
    clients.tws->PushEvent(TWSAnalytics::PaymentEvent{});
    clients.PushLevels(8);  // the 10th row sends at once
    // The request count shows only that the server was reached. Waiting for the in-flight count to
    // fall to zero as well makes sure that the reply was handled before the stored rows are
    // counted.
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 1 && clients.tws->InFlightCount() == 0; }));

    const auto request = server.Requests()[0];
    EXPECT_EQ(request.Path, "/v1/events/publish");
    // The signature builds on the token: the token hashes the key, the type 11 and the uid, and
    // the signature hashes the prefix, that token and the body. The body must therefore be the
    // text as received; parsing and writing it again could change bytes and so the hash.
    const std::string token = Crypto::Md5Hex(TwsKey + "_11_device-1");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("X-Auth-Type"), "11");
    EXPECT_EQ(request.Header("X-Auth-Uid"), "device-1");
    EXPECT_EQ(request.Header("X-Auth-Token"), token);
    EXPECT_EQ(request.Header("X-Request-Signature"), Crypto::Md5Hex(Prefix + token + "_" + request.Body));
    EXPECT_EQ(request.Header("X-Client-Version"), "1.2.3");
    EXPECT_FALSE(request.Has("X-Session"));

    Json::Value body;
    ASSERT_TRUE(Json::Read(request.Body, body));
    ASSERT_EQ(body.Size(), 10u);
    const auto& first = body.AsArray()[0];
    // The expected list is not alphabetical, so the comparison checks the order in which the
    // fields were written and relies on AsObject keeping that order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : first.AsObject()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "stamp", "subtype", "level", "amount", "currency", "api_type",
                                              "api_uid", "session_id", "version", "__id"}));
    const std::string session = first.Find("session_id")->AsString();
    EXPECT_EQ(session.size(), 36u);
    for (const auto& row : body.AsArray()) EXPECT_EQ(row.Find("session_id")->AsString(), session);
    EXPECT_TRUE(body.AsArray()[1].Find("subtype")->IsNull());  // written even when not set
    EXPECT_EQ(request.Body.find("\n"), std::string::npos);
    EXPECT_EQ(StoredRows(TwsFile()), 0);  // accepted rows leave the database
}

TEST_F(AnalyticsTest, TallybirdEnvelopeIsValidJsonWhateverTheUidAndItsTokenCoversTheBody) {
    // The literal stands for dev"ice\1. Pasted into the JSON without escaping, the quote would end
    // the string early; the test reads the same uid back from both the envelope and a row.
    const std::string uid = "dev\"ice\\1";
    Clients clients(folder, settings, uid);
    clients.Start();
    clients.PushInstalls(10);
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 1 && clients.tally->InFlightCount() == 0; }));
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.Path, "/v2/events/create");
    // Unlike the TWS upload, this one has a single hash that covers the body and ends with the
    // key. That is why the uid header and the separate signature header are expected to be absent.
    EXPECT_EQ(request.Header("X-Auth-Token"), Crypto::Md5Hex(Prefix + request.Body + "_" + TallyKey));
    EXPECT_EQ(request.Header("X-Client-Game"), "corvo");
    EXPECT_EQ(request.Header("X-Client-Base"), "Release");
    EXPECT_EQ(request.Header("X-Client-Version"), "1.2.3");
    EXPECT_FALSE(request.Has("X-Auth-Uid"));
    EXPECT_FALSE(request.Has("X-Request-Signature"));
    Json::Value body;
    ASSERT_TRUE(Json::Read(request.Body, body));
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.AsObject()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"api_type", "api_uid", "source", "data"}));
    EXPECT_EQ(body.Find("api_uid")->AsString(), uid);
    EXPECT_EQ(body.Find("source")->AsString(), "mobile");
    ASSERT_EQ(body.Find("data")->Size(), 10u);
    // Row 3 has cohort 3, which shows that the installs are numbered from zero and arrive in the
    // order they were pushed.
    const auto& row = body.Find("data")->AsArray()[3];
    EXPECT_EQ(row.Find("type")->AsString(), "install");
    EXPECT_EQ(row.Find("data")->Find("cohort")->AsInt(), 3);
    EXPECT_EQ(row.Find("data")->Find("source")->AsString(), "");
    EXPECT_EQ(row.Find("data")->Find("api_uid")->AsString(), uid);
    EXPECT_EQ(StoredRows(TallyFile()), 0);
}

TEST_F(AnalyticsTest, RefusedUploadsKeepTheRowsAndSendThemAgainAfterTheCooldown) {
    struct Case {
        const char* name;
        AnalyticsTestServer::Reply reply;
    };
    const std::vector<Case> cases{
        {"http error", {500, "oops", false}},
        {"error status", {200, R"({"status":2,"time":1,"result":["x"]})", false}},
        {"malformed json", {200, R"({"status":0,)", false}},
        {"silence past the time-out", {200, "", true}},
        {"empty result (refused by one client only)", {200, R"({"status":0,"time":1,"result":[]})", false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server outlives the loop but the databases must not: leftover rows from one case
        // would spoil the counts of the next. The previous Clients object is already destroyed
        // here, so the files are no longer in use by it.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Clients clients(folder, settings);
        clients.Start();
        server.Answer(c.reply);
        const auto before = server.Count();
        clients.PushLevels(10);
        clients.PushInstalls(10);
        // Each client sends one request when its tenth row arrives, hence two more than before.
        // The server's count keeps growing over the cases, so it is compared with the value taken
        // at the start of this one.
        ASSERT_TRUE(clients.RunUntil([&] {
            return server.Count() == before + 2 && clients.tws->InFlightCount() == 0 &&
                   clients.tally->InFlightCount() == 0;
        }));
        // The expectations hang on the start of the case name, so renaming that case changes what
        // is checked. With an empty result list TWS accepts the batch and keeps 0 rows, while
        // Tallybird refuses it and keeps all 10.
        const bool tallyOnly = std::string(c.name).starts_with("empty result");
        EXPECT_EQ(clients.tally->QueuedRows().size(), 10u);
        EXPECT_EQ(StoredRows(TallyFile()), 10);
        EXPECT_EQ(clients.tws->QueuedRows().size(), tallyOnly ? 0u : 10u);
        EXPECT_EQ(StoredRows(TwsFile()), tallyOnly ? 0 : 10);

        // The default reply is one that both clients accept, as the wait for two empty files below
        // requires.
        server.Answer({});
        // The immediate send had started the interval: once it has passed, the next push starts the wait.
        clients.RunFor(61);
        clients.PushLevels(1);
        clients.PushInstalls(1);
        // This lets the wait begun by the pushes run out. Tallybird then has 11 rows to send, the
        // ten refused and the new one; in the empty-result case TWS has only the new one.
        clients.RunFor(61);
        ASSERT_TRUE(clients.RunUntil([&] { return StoredRows(TallyFile()) == 0 && StoredRows(TwsFile()) == 0; }));
        EXPECT_TRUE(clients.tally->QueuedRows().empty());
    }
}

// The shipped settings give no address: nothing is sent anywhere, the rows wait in their files, and each
// client says so once.
TEST_F(AnalyticsTest, WithoutAnAddressNoRequestGoesOutAndTheRowsStayStored) {
    settings.TWSAnalyticsURL.clear();
    settings.TallybirdURL.clear();
    // The capture starts before the clients exist, so messages logged while they are built or
    // started are counted too.
    Engine::LogCapture log(Engine::LogLevel::Info);
    Clients clients(folder, settings);
    clients.Start();
    const auto before = server.Count();
    // Ten rows reach the count for an immediate send, and the single push after the interval
    // covers the timed send. Both ways of sending are tried, yet each address message may appear
    // only once and all 11 rows must remain.
    clients.PushLevels(10);
    clients.PushInstalls(10);
    clients.RunFor(61);
    clients.PushLevels(1);
    clients.PushInstalls(1);
    clients.RunFor(61);
    EXPECT_EQ(server.Count(), before);
    EXPECT_EQ(clients.http.PendingCount(), 0u);
    EXPECT_EQ(StoredRows(TwsFile()), 11);
    EXPECT_EQ(StoredRows(TallyFile()), 11);
    EXPECT_EQ(log.Count("The TWS analytics service's address is not configured"), 1);
    EXPECT_EQ(log.Count("The Tallybird service's address is not configured"), 1);
    EXPECT_FALSE(log.Contains("Sending events request failed"));
}

TEST_F(AnalyticsTest, AcceptedRepliesDeleteEveryRowOfTheBatch) {
    // No result list is enough for TWS; a result list shorter than the batch still accepts all of it.
    server.Answer({200, R"({"status":0,"time":5,"result":["1","2","3"]})", false});
    Clients clients(folder, settings);
    clients.Start();
    clients.PushLevels(10);
    clients.PushInstalls(10);
    ASSERT_TRUE(clients.RunUntil([&] { return StoredRows(TwsFile()) == 0 && StoredRows(TallyFile()) == 0; }));
    server.Answer({200, R"({"status":0})", false});
    clients.PushLevels(10);
    // The first round made one upload per client, so the third request is the one answered without
    // a result list. Only TWS gets that reply, because Tallybird needs a result list that is not
    // empty.
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 3 && clients.tws->InFlightCount() == 0; }));
    EXPECT_EQ(StoredRows(TwsFile()), 0);
    EXPECT_TRUE(clients.tws->QueuedRows().empty());
}

TEST_F(AnalyticsTest, ClientsKeepSendingAfterAnyNumberOfSceneSwitches) {
    Clients clients(folder, settings);
    clients.Start();
    for (int round = 1; round <= 3; ++round) {
        clients.PushLevels(3);  // below the count: waits for the interval
        // Stopping all routines stands in for a scene switch. The two runs of 30 and 31 seconds
        // add up to the 61 that other tests use to pass the interval, with one stop before them
        // and one between, so the wait must outlast both.
        clients.runner->StopAllRoutines();
        clients.RunFor(30);
        clients.runner->StopAllRoutines();
        clients.RunFor(31);
        ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == static_cast<std::size_t>(round); }));
    }
    // An upload in flight during a switch still ends, and a refused one is sent again.
    server.Answer({500, "", false});
    clients.PushLevels(10);
    clients.runner->StopAllRoutines();
    // The rows have to be back in the queue after the 500 reply before the server is set to accept
    // again; otherwise the resend would not be what empties the file.
    ASSERT_TRUE(clients.RunUntil([&] { return clients.tws->QueuedRows().size() == 10; }));
    server.Answer({});
    clients.runner->StopAllRoutines();
    clients.RunFor(61);
    clients.PushLevels(1);  // the cooldown after an immediate send waits for the next push
    clients.runner->StopAllRoutines();
    clients.RunFor(61);
    ASSERT_TRUE(clients.RunUntil([&] { return StoredRows(TwsFile()) == 0; }));
}

TEST_F(AnalyticsTest, OneUploadCarriesAtMost500RowsAndTheRestStayStored) {
    {
        // The rows are written straight to the file, as if left by an earlier run. The inner scope
        // destroys the repository before the clients open the same file.
        Analytics::SQLiteEventsDataRepository repository(TwsFile());
        std::vector<Analytics::EventDataRow> rows;
        for (int i = 0; i < 620; ++i) rows.push_back({"id-" + std::to_string(i), R"({"type":"x"})"});
        repository.SaveEvents(rows);
    }
    Clients clients(folder, settings);
    clients.Start();
    // Nothing is pushed here: the start alone sends the stored rows. Of the 620, 500 go out and
    // 120 stay.
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 1 && clients.tws->InFlightCount() == 0; }));
    Json::Value body;
    ASSERT_TRUE(Json::Read(server.Requests()[0].Body, body));
    EXPECT_EQ(body.Size(), 500u);
    EXPECT_EQ(StoredRows(TwsFile()), 120);
}

TEST_F(AnalyticsTest, ANewWaitStartsOncePerIntervalOfTheWallClockWhateverTheGameSpeed) {
    Clients clients(folder, settings);
    clients.Start();
    // A game sped up: its minutes of game time pass in no time of the wall clock.
    clients.PushLevels(3);  // starts the wait and the interval
    // This moves game time only, while clients.wall stays where it is. The wait runs out on game
    // time, but the interval that permits a new wait is measured on the wall clock, so the two
    // must be moved separately.
    clients.runtime.RunFor(61);
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 1 && clients.tws->InFlightCount() == 0; }));
    clients.PushLevels(3);  // within the interval by the wall clock: no new wait
    clients.runtime.RunFor(62);
    EXPECT_EQ(server.Count(), 1u);
    // Once the wall clock has passed the interval, the next push starts a wait.
    clients.wall += std::chrono::seconds(61);
    clients.PushLevels(1);
    clients.RunFor(61);
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 2 && clients.tws->InFlightCount() == 0; }));
    // The second upload took the three rows held back earlier along with the new one, four in all.
    EXPECT_EQ(StoredRows(TwsFile()), 0);
}

TEST_F(AnalyticsTest, RowsHeldBackByTheBatchLimitWaitForTheNextPushAfterAnAcceptedUpload) {
    server.Answer({500, "", false});
    Clients clients(folder, settings);
    clients.Start();
    clients.PushLevels(10);  // sent at once and refused: the cooldown keeps the count from forcing a send
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 1 && clients.tws->InFlightCount() == 0; }));
    server.Answer({});
    clients.RunFor(61);
    clients.PushLevels(600);  // the first starts a wait; the cooldown keeps the rest from forcing a send
    clients.RunFor(61);       // the wait sends 500 of the 610
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 2 && clients.tws->InFlightCount() == 0; }));
    // Gives an unwanted follow-up send time to show itself before the count is checked again.
    clients.RunFor(5);
    EXPECT_EQ(server.Count(), 2u) << "an accepted upload starts no send of its own";
    EXPECT_EQ(clients.tws->QueuedRows().size(), 110u);
    // One more push makes 111 rows, which fit under the limit of 500, so the third request empties
    // the file.
    clients.PushLevels(1);
    ASSERT_TRUE(clients.RunUntil([&] { return server.Count() == 3 && clients.tws->InFlightCount() == 0; }));
    EXPECT_EQ(StoredRows(TwsFile()), 0);
}

TEST_F(AnalyticsTest, LoginWithinHalfAnHourIsDroppedAndIgnoreModeDropsPushes) {
    Clients clients(folder, settings);
    clients.Start();
    clients.tally->PushEvent(Tallybird::LoginEvent{});
    // No time passes between the two logins, so the second falls within the half hour and leaves
    // no row.
    clients.tally->PushEvent(Tallybird::LoginEvent{});
    EXPECT_EQ(clients.tally->QueuedRows().size(), 1u);
    clients.tally->SetIgnoreEventsMode(true);
    clients.PushInstalls(3);
    // Ignore mode drops the three new installs but leaves the login that was already queued and
    // stored.
    EXPECT_EQ(clients.tally->QueuedRows().size(), 1u);
    EXPECT_EQ(StoredRows(TallyFile()), 1);
}

// Pushes rows with the service unreachable, reports how many, then waits to be killed.
[[noreturn]] void PushThenWaitForKill(const std::filesystem::path& folder, int writeEnd, int count) {
    AnalyticsSettings settings;
    settings.TWSAnalyticsURL = "http://127.0.0.1:1/v1/";
    settings.TWSAnalyticsKey = TwsKey;
    Clients clients(folder, settings);
    // Reachability is forced off before the start, so even 37 rows, well over the count for an
    // immediate send, stay in the file.
    clients.device.ForceReachability(Engine::Reachability::NotReachable);
    clients.Start();
    clients.PushLevels(count);
    const char done = 'd';
    // The byte goes out only after the pushes have returned, so the parent may kill this process
    // at any moment from here on and still expect every row on disk. On failure _exit skips the
    // exit handlers inherited from the test process.
    if (write(writeEnd, &done, 1) != 1) _exit(2);
    // A handled signal makes pause return, hence the loop. The function never returns, so no
    // destructor gets a chance to write out rows late; the pushes themselves must have stored
    // them.
    for (;;) pause();
}

TEST(AnalyticsCrash, RowsPushedWhileTheServiceIsDownSurviveAKillAndAreSentOnceAfterTheNextStart) {
    Engine::Log::SetConsole(false);
    const TestKit::TempFolder folder{"analytics"};
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The fork comes before the server is built, so the child does not inherit it. The child never
    // leaves PushThenWaitForKill and therefore runs none of the checks below.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        PushThenWaitForKill(folder, fds[1], 37);
    }
    // With its own copy of the write end closed, the parent's read returns 0 if the child dies
    // early. Were it left open, the read would block forever.
    close(fds[1]);
    char done = 0;
    ASSERT_EQ(read(fds[0], &done, 1), 1);
    close(fds[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Confirms that the child ended by the signal and not through its own exit with code 2.
    ASSERT_TRUE(WIFSIGNALED(status));

    AnalyticsTestServer server;
    AnalyticsSettings settings;
    settings.TWSAnalyticsURL = server.Url("v1");
    settings.TWSAnalyticsKey = TwsKey;
    settings.SignaturePrefix = Prefix;
    {
        // No event is pushed, so whatever is sent comes from the file the killed process left. The
        // scope ends this client before the next one opens the same file.
        Clients clients(folder, settings);
        clients.Start();
        ASSERT_TRUE(clients.RunUntil([&] { return StoredRows(folder / "twsanalytics_events.s3db") == 0; }));
    }
    {
        Clients again(folder, settings);  // a third start has nothing left to send
        again.Start();
        again.RunFor(61);
    }
    // The multiset keeps repeats and the set drops them, so both sizes are needed. One row sent
    // twice would give 38 and 37; a lost row would give 36 in both. Ids are gathered over all
    // requests, so the number of uploads does not matter.
    std::multiset<std::string> ids;
    for (const auto& request : server.Requests()) {
        Json::Value body;
        ASSERT_TRUE(Json::Read(request.Body, body));
        for (const auto& row : body.AsArray()) ids.insert(row.Find("__id")->AsString());
    }
    EXPECT_EQ(ids.size(), 37u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 37u);
}

}  // namespace
}  // namespace Tidewell

namespace Tidewell {
namespace {

// The request bytes as the service receives them: the header lines of ours in their order.
std::vector<std::string> OurHeaderLines(const std::string& request) {
    std::vector<std::string> lines;
    // The text must hold a request line and the blank line that ends the headers. For "POST /
    // HTTP/1.1\r\nA: b\r\n\r\n", start is 17 and end is 21. The line break found after "A: b" is
    // also at 21, so start becomes 23 and the loop stops without reading into the body.
    std::size_t start = request.find("\r\n") + 2;
    const std::size_t end = request.find("\r\n\r\n");
    while (start < end) {
        const std::size_t next = request.find("\r\n", start);
        std::string line = request.substr(start, next - start);
        // The match is case-sensitive and leaves out headers such as Host and Content-Length,
        // which the HTTP layer adds itself.
        if (line.starts_with("X-") || line.starts_with("Content-Type")) lines.push_back(line);
        start = next + 2;
    }
    return lines;
}

TEST(AnalyticsWire, HeadersGoOutInTheirOrderWithExactValues) {
    Engine::Log::SetConsole(false);
    // Content-Length must match the body, which is 36 bytes long, so the two have to be changed
    // together. Status 0 with one result entry is accepted by both clients, which lets one fixed
    // reply serve both uploads.
    const std::string reply =
        "HTTP/1.1 200 OK\r\nContent-Length: 36\r\nConnection: close\r\n\r\n"
        R"({"status":0,"time":1,"result":["a"]})";
    NetTest::RawHttpServer raw(reply);
    const TestKit::TempFolder folder{"analytics"};
    AnalyticsSettings settings;
    settings.TWSAnalyticsURL = "http://127.0.0.1:" + std::to_string(raw.Port()) + "/v1/";
    settings.TallybirdURL = "http://127.0.0.1:" + std::to_string(raw.Port()) + "/v2/";
    settings.TWSAnalyticsKey = TwsKey;
    settings.TallybirdKey = TallyKey;
    settings.SignaturePrefix = Prefix;
    {
        Clients clients(folder, settings);
        clients.Start();
        clients.PushLevels(10);
        clients.PushInstalls(10);
        ASSERT_TRUE(clients.RunUntil([&] {
            return StoredRows(folder / "twsanalytics_events.s3db") == 0 &&
                   StoredRows(folder / "tallybird_events.s3db") == 0;
        }));
    }
    const auto requests = raw.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The two uploads may arrive in either order, so the request line decides which expectations
    // apply.
    for (const auto& request : requests) {
        // Skips the four bytes of the blank line. The hashes below are computed over exactly the
        // bytes that follow.
        const std::string body = request.substr(request.find("\r\n\r\n") + 4);
        if (request.starts_with("POST /v1/events/publish ")) {
            const std::string token = Crypto::Md5Hex(TwsKey + "_11_device-1");
            EXPECT_EQ(OurHeaderLines(request),
                      (std::vector<std::string>{"Content-Type: application/json", "X-Auth-Type: 11",
                                                "X-Auth-Uid: device-1", "X-Auth-Token: " + token,
                                                "X-Request-Signature: " + Crypto::Md5Hex(Prefix + token + "_" + body),
                                                "X-Client-Version: 1.2.3"}));
        } else {
            ASSERT_TRUE(request.starts_with("POST /v2/events/create "));
            EXPECT_EQ(
                OurHeaderLines(request),
                (std::vector<std::string>{
                    "Content-Type: application/json", "X-Auth-Token: " + Crypto::Md5Hex(Prefix + body + "_" + TallyKey),
                    "X-Client-Game: corvo", "X-Client-Base: Release", "X-Client-Version: 1.2.3"}));
            // Comparing the raw text fixes the field order of the envelope and shows that api_type
            // is written as a number, not as a string.
            EXPECT_TRUE(body.starts_with(R"({"api_type":11,"api_uid":"device-1","source":"mobile","data":[{"id":")"));
        }
    }
}

}  // namespace
}  // namespace Tidewell
