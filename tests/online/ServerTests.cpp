/*
 * Tests the client of the game's backend by letting it talk to a raw loopback server and comparing
 * the bytes that arrive, the replies it hands back and the lines it logs. Start builds a backend
 * with one canned reply and a configured client for it; the test then calls a method and steps
 * frames until the task completes. Each frame pumps the shared HTTP client, so no reply is
 * delivered between frames. Later tests cover bad replies, repeats, cancelling, a client without
 * configuration and a client destroyed with a request open.
 */
#include "online/Server.h"

#include "tests/platform/net/RawHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/crypto/Crypto.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace Tidewell::MobileServices {
namespace {

using namespace std::chrono_literals;

// Sixteen copies of sixteen characters make a key of 256 characters. The token above the
// signatures depends on this exact text, so changing the key means working out all three constants
// again.
const std::string Key = [] {
    std::string key;
    for (int i = 0; i < 16; ++i) key += "0123456789abcdef";
    return key;
}();
const std::string Uid = "0123456789abcdef0123456789abcdef";
// MD5 of Key + "_11_" + Uid, and the signatures with the prefix "abcde", worked out apart from this code.
const std::string Token = "51f21f3afe0cd592717e0fe5038ede78";
// A signature is the MD5 of the prefix, the token, an underscore and the payload text, so a change
// of one space in the payload would give another value.
const std::string CountSignature = "bf0b8ea9e28e92bc6e12a7a4190f34a1";  // payload {"count":5}
const std::string NullSignature = "1729a4e9a267c432b02a20a74fae4799";   // payload null

// Builds the raw bytes the backend sends back. Content-Length is taken from the body, because a
// client relies on it to know where the body ends.
std::string HttpReply(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// One request as received: its path, its header lines in order and its body.
struct Received {
    std::string Path;
    std::vector<std::string> Headers;
    std::string Body;

    // Expects a complete request that starts with "POST " and contains the blank line after its
    // headers; other input is not handled.
    explicit Received(const std::string& raw) {
        const std::size_t end = raw.find("\r\n\r\n");
        Body = raw.substr(end + 4);
        std::size_t at = raw.find("\r\n");
        const std::string line = raw.substr(0, at);
        // For "POST /v1/users/fetch HTTP/1.1" the last space is at index 20, so 15 characters from
        // index 5 are taken: "/v1/users/fetch".
        Path = line.substr(5, line.rfind(' ') - 5);  // after "POST "
        // At the top of each pass, at points to the line break before the next header. The break
        // after the last header is also the start of the blank line, so at then equals end and the
        // loop stops.
        while (at < end) {
            const std::size_t next = raw.find("\r\n", at + 2);
            Headers.push_back(raw.substr(at + 2, next - at - 2));
            at = next;
        }
    }
    // Gives the value of the first header with exactly this name, case included, or an empty
    // string when there is none.
    std::string Header(const std::string& name) const {
        for (const std::string& header : Headers)
            if (header.rfind(name + ": ", 0) == 0) return header.substr(name.size() + 2);
        return {};
    }
};

struct UserProfile {
    std::string SelfName;
    int MailID = 0;
    std::optional<std::string> Avatar;  // absent: left out of the body
    // These fields become self_name, mail_id and avatar in a request body, as the expected bodies
    // below show.
    JSON_FIELDS(SelfName, MailID, Avatar)
};

class ServerTest : public testing::Test {
protected:
    // Takes the whole raw reply, status line included; an empty one makes a backend that accepts
    // and never answers. A test may call it again to get a new backend with no recorded requests
    // and a new client.
    void Start(std::string reply, double timeout = 30.0) {
        _backend = std::make_unique<NetTest::RawHttpServer>(std::move(reply));
        OnlineSettings settings;
        settings.SignaturePrefix = "abcde";
        settings.ServerTimeout = timeout;
        _server = std::make_unique<Server>(*_http, settings);
        // Both calls are needed before a request: the first gives the address and key, the second
        // the platform and uid, and the default token is made from the key, platform and uid
        // together.
        _server->Configure(_backend->Url("/v1"), Key);
        _server->RegisterApiData(MSConstants::Android, Uid, "1.2.3");
    }

    void SetUp() override {
        Engine::Log::SetConsole(false);
        // Each step is then 0.1 s of game time, which lets the waits between repeated calls pass
        // in a few dozen frames.
        Engine::Time::SetTargetFrameRate(10);
        _pump = _runtime.AddPump([this] { _http->Pump(); });
    }
    // Released from the user down to what it uses: the client goes before the HTTP client it sends
    // through, and the pump is detached before the object its callback dereferences.
    void TearDown() override {
        _server.reset();
        _pump.Disconnect();
        _http.reset();
        _backend.reset();
    }

    // Runs frames until the task completes (bounded).
    template <class T>
    std::optional<T> Await(const Engine::Task<std::optional<T>>& task) {
        for (int i = 0; i < 3000 && !task.IsCompleted(); ++i) Frame();
        // A task that never completes and a call that failed both give no value here, so this
        // check is what tells them apart. It is an EXPECT because ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : std::nullopt;
    }
    void Frame() {
        _runtime.Step();
        std::this_thread::sleep_for(1ms);
    }
    // Parses the recorded requests afresh on each call, so a result does not grow when more
    // requests arrive later.
    std::vector<Received> Requests() const {
        std::vector<Received> requests;
        for (const std::string& raw : _backend->Requests()) requests.emplace_back(raw);
        return requests;
    }

    Engine::Runtime _runtime{Engine::TimingMode::Virtual};
    std::unique_ptr<Net::HttpClient> _http = std::make_unique<Net::HttpClient>();
    Engine::Connection _pump;
    std::unique_ptr<NetTest::RawHttpServer> _backend;
    std::unique_ptr<Server> _server;
};

TEST_F(ServerTest, TokenIsMadeFromTheKeyPlatformAndUidUnlessGiven) {
    Start(HttpReply(200, "{}"));
    EXPECT_EQ(_server->AuthToken(), Token);
    EXPECT_EQ(_server->GenerateSignature("{\"count\":5}"), CountSignature);
    // A token passed in replaces the derived one, even though the platform and uid are the same as
    // before.
    _server->RegisterApiData(MSConstants::Android, Uid, "1.2.3", "given-token");
    EXPECT_EQ(_server->AuthToken(), "given-token");
}

TEST_F(ServerTest, MethodAddressHasExactlyOneSlashBetweenItsParts) {
    Start(HttpReply(200, "{}"));
    for (const char* base :
         {"https://api.example.test/v1", "https://api.example.test/v1/", "https://api.example.test/v1//"}) {
        // Three bases and three method names make nine pairs, with none to two slashes at either
        // side of the join, and all must give the same address.
        _server->Configure(base, Key);
        for (const char* method : {"users/fetch", "/users/fetch", "//users/fetch"})
            EXPECT_EQ(_server->GetMethodUrl(method), "https://api.example.test/v1/users/fetch") << base << method;
    }
}

TEST_F(ServerTest, RequestCarriesEveryHeaderInOrderByteForByte) {
    for (const std::string session : {"", "session-7"}) {
        SCOPED_TRACE(session);
        Start(HttpReply(200, R"({"status":0,"time":5,"data":[]})"));
        // The empty token argument asks for the derived token, which is why the expected text
        // below still holds Token.
        _server->RegisterApiData(MSConstants::Android, Uid, "1.2.3", "", session);
        ASSERT_TRUE(Await(_server->LoadGameRivalsAsync(5)).has_value());
        const std::vector<std::string> raw = _backend->Requests();
        ASSERT_EQ(raw.size(), 1u);
        std::string expected =
            "POST /v1/rivals/fetch HTTP/1.1\r\n"
            "Host: 127.0.0.1:" +
            std::to_string(_backend->Port()) +
            "\r\n"
            "Accept: */*\r\n"
            "Content-Type: application/json\r\n"
            "X-Auth-Type: 11\r\n"
            "X-Auth-Uid: " +
            Uid +
            "\r\n"
            "X-Auth-Token: " +
            Token +
            "\r\n"
            "X-Request-Signature: " +
            CountSignature +
            "\r\n"
            "X-Client-Version: 1.2.3\r\n";
        // With an empty session the header must be missing altogether, not sent with an empty
        // value.
        if (!session.empty()) expected += "X-Session: session-7\r\n";
        // The length is that of {"count":5}, which has 11 characters.
        expected += "Content-Length: 11\r\n\r\n{\"count\":5}";
        EXPECT_EQ(raw[0], expected);
    }
}

TEST_F(ServerTest, EveryMethodPostsItsBodyToItsPath) {
    struct Case {
        const char* Path;
        std::string Body;
        std::function<void(Server&)> Call;
    };
    // The absent avatar is left out of the bodies that carry this profile, while rivals/publish
    // sends its absent avatar as null. The cases that use the profile hold it by reference, so it
    // must outlive the calls.
    const UserProfile profile{"Ann", 3, std::nullopt};
    // Calls without arguments still post a body, the text null. The name given to events/fetch
    // appears in neither path nor body. The two iap/verify rows fix how a price is written: one
    // unit becomes 1.0 and keeps its decimal point, and 0.99 stays exactly 0.99.
    const std::vector<Case> cases = {
        {"users/fetch", "null", [](Server& s) { (void)s.LoadUserDataAsync<UserProfile>(); }},
        {"users/publish", R"({"data":{"self_name":"Ann","mail_id":3}})",
         [&](Server& s) { (void)s.PublishUserStateAsync(profile); }},
        {"users/reset", "null", [](Server& s) { (void)s.ResetUserData(); }},
        {"rivals/fetch", R"({"count":3})", [](Server& s) { (void)s.LoadGameRivalsAsync(3); }},
        {"rivals/publish", R"({"name":"Ann","avatar":null})",
         [](Server& s) { (void)s.PublishSelfDataToRivalsAsync("Ann", std::nullopt); }},
        {"content/fetch", R"({"chain":"main","count":2})", [](Server& s) { (void)s.LoadContentAsync("main", 2); }},
        {"content/fetch", R"({"chains":["a","b"]})",
         [](Server& s) {
             (void)s.LoadContentAsync(std::vector<std::string>{"a", "b"});
         }},
        {"content/publish", R"({"chain":"main","list":[1,2]})",
         [](Server& s) {
             (void)s.MarkContentUsedAsync("main", {1, 2});
         }},
        {"content/reset", "null", [](Server& s) { (void)s.ResetServerContentAsync(); }},
        {"event_result/reset", R"({"events":[4,5]})",
         [](Server& s) {
             (void)s.ResetEventResultsAsync({4, 5});
         }},
        {"events/fetch", "null", [](Server& s) { (void)s.LoadGameEventsAsync<Json::Value>("lobby"); }},
        {"event_result/publish", R"({"event_id":7,"result":10,"name":"Ann","avatar":"a.png","group":2})",
         [](Server& s) { (void)s.PublishEventResultAsync(7, 10, "Ann", "a.png", 2); }},
        {"event_result/table", R"({"event_id":7,"group":2,"group_num":3})",
         [](Server& s) { (void)s.LoadEventResultTableAsync(7, 2, 3); }},
        {"event_result/publish", R"({"event_id":7,"data":{"self_name":"Ann","mail_id":3}})",
         [&](Server& s) { (void)s.PublishEventDataAsync(7, profile); }},
        {"event_result/fetch", R"({"events":[7]})", [](Server& s) { (void)s.LoadEventsDataAsync({7}); }},
        {"transactions/fetch", "null", [](Server& s) { (void)s.LoadTransactionsAsync(); }},
        {"products/fetch", R"({"lang":"en"})", [](Server& s) { (void)s.LoadProductsAsync("en"); }},
        {"transactions/publish", R"({"transaction_id":"t-1"})", [](Server& s) { (void)s.MarkTransactionUsed("t-1"); }},
        {"worlds/fetch", R"({"types":[1,2]})",
         [](Server& s) {
             (void)s.LoadWorldsDataAsync<Json::Value>({1, 2});
         }},
        {"worlds/publish", R"({"type":1,"data":{"self_name":"Ann","mail_id":3}})",
         [&](Server& s) { (void)s.PublishWorldStateAsync(1, profile); }},
        {"iap/verify",
         R"({"currency":"USD","package":"p","price":1.0,"product":"gems","product_id":4,"receipt":"r","token":"t","transaction_id":"x","type":"store","user_id":"u"})",
         [](Server& s) {
             (void)s.ValidatePayment("USD", "p", IAP::Decimal::FromUnits(1), "gems", 4, "r", "t", "x", "store", "u");
         }},
        {"iap/verify",
         R"({"currency":"USD","package":"p","price":0.99,"product":"gems","product_id":4,"receipt":"r","token":"t","transaction_id":"x","type":"store","user_id":"u"})",
         [](Server& s) {
             (void)s.ValidatePayment("USD", "p", *IAP::Decimal::Parse("0.99"), "gems", 4, "r", "t", "x", "store", "u");
         }},
        {"remote_config/fetch", "null", [](Server& s) { (void)s.LoadRemoteConfigAsync(); }},
    };
    Start(HttpReply(200, R"({"status":0,"time":1})"));
    // All calls are started before a single frame runs, so many requests are in flight at once.
    for (const Case& c : cases) c.Call(*_server);
    // Waits for both sides: the client must have no call pending and the backend must have
    // recorded every request.
    for (int i = 0; i < 3000 && (_server->PendingCount() > 0 || _backend->Requests().size() < cases.size()); ++i)
        Frame();
    EXPECT_EQ(_server->PendingCount(), 0u);
    std::vector<Received> requests = Requests();
    ASSERT_EQ(requests.size(), cases.size());
    // Connections may be served in any order: match each case to the request with its body.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Body);
        const auto found = std::find_if(requests.begin(), requests.end(), [&](const Received& r) {
            return r.Body == c.Body && r.Path == std::string("/v1/") + c.Path;
        });
        ASSERT_NE(found, requests.end());
        // Worked out from the expected body, so it also proves that the signed text is the text
        // that was sent.
        EXPECT_EQ(found->Header("X-Request-Signature"), Crypto::Md5Hex("abcde" + Token + "_" + c.Body));
        // A matched request is removed so that it cannot satisfy a second case; with equal counts,
        // each request ends up paired with one case.
        requests.erase(found);
    }
}

// A call without arguments is signed over the four characters of null, not over an empty text.
TEST_F(ServerTest, NullBodyIsSignedAsTheTextNull) {
    Start(HttpReply(200, R"({"status":0,"time":1})"));
    ASSERT_TRUE(Await(_server->LoadTransactionsAsync()).has_value());
    const std::vector<Received> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Body, "null");
    EXPECT_EQ(requests[0].Header("X-Request-Signature"), NullSignature);
}

TEST_F(ServerTest, TypedReplyIsReadInTheBackendsNaming) {
    Start(HttpReply(200, R"({"status":0,"time":1798379110,"data":{"api_type":11,"api_uid":"u","role":1,
        "mail_id":4,"transaction_id":9,"data":{"self_name":"Ann","mail_id":3,"avatar":null},"$type":"x"}})"));
    // The reply nests three levels: the envelope, the user record in its data, and the game's own
    // profile in the data of that record. A mail_id occurs at two of them, 4 in the record and 3
    // in the profile, so mixing them up would show. The unknown $type key does not stop the
    // reading.
    const auto reply = Await(_server->LoadUserDataAsync<UserProfile>());
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->Status, ServerResponseStatus::Success);
    EXPECT_EQ(reply->Time, 1798379110);
    ASSERT_TRUE(reply->Data.has_value());
    EXPECT_EQ(reply->Data->Role, 1);
    EXPECT_EQ(reply->Data->MailID, 4);
    EXPECT_EQ(reply->Data->TransactionID, 9);
    EXPECT_EQ(reply->Data->Data.SelfName, "Ann");
    EXPECT_EQ(reply->Data->Data.MailID, 3);
    // A null in the reply reads as an absent value, the same as a missing key.
    EXPECT_FALSE(reply->Data->Data.Avatar.has_value());
    // The other snake case breaks every capital.
    EXPECT_EQ(Json::Write(UserProfile{"A", 1, std::nullopt}, Json::Naming::SnakeCaseEachCapital, {.SkipNulls = true}),
              R"({"self_name":"A","mail_i_d":1})");
}

TEST_F(ServerTest, RemoteConfigKeepsTheServersKeys) {
    Start(HttpReply(200, R"({"status":0,"time":1,"data":{"minRequiredVersion":"1.3","Zeta":"z","alpha":"a"}})"));
    const auto reply = Await(_server->LoadRemoteConfigAsync());
    ASSERT_TRUE(reply && reply->Data);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *reply->Data) keys.push_back(key);
    // The keys must come back with their spelling and order unchanged: sorting would move Zeta to
    // the front, and the naming used for typed replies would alter minRequiredVersion.
    EXPECT_EQ(keys, (std::vector<std::string>{"minRequiredVersion", "Zeta", "alpha"}));
}

struct ReplyCase {
    const char* Name;
    std::string Reply;  // empty: the server never answers
    bool Parsed;
    // Compared only when the reply is parsed; in the rows that expect no reply it is just a
    // filler.
    ServerResponseStatus Status;
    const char* Logged;  // the one log line, or none

    // The case's name in test listings, not its bytes.
    friend void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.Name; }
};

class ServerReplyTest : public ServerTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(ServerReplyTest, ReplyIsParsedOrNoneWithOneLogLine) {
    const ReplyCase& c = GetParam();
    // The short time-out matters to the row whose backend stays silent; the others are answered
    // straight away.
    Start(c.Reply, 0.3);
    Engine::LogCapture log;
    // The leading slash is kept in the log, so the expected lines name /users/reset, although the
    // address itself gets a single slash.
    const auto reply = Await(_server->API<ServerResponse>("/users/reset"));
    EXPECT_EQ(reply.has_value(), c.Parsed);
    if (reply) {
        EXPECT_EQ(reply->Status, c.Status);
    }
    if (c.Logged) {
        // An ASSERT, because the next line reads the first entry and needs it to exist.
        ASSERT_EQ(log.Lines().size(), 1u);
        // Finding the text at position 0 makes this a prefix check, so the details that follow a
        // parse or connection error may vary.
        EXPECT_EQ(log.Lines()[0].rfind(c.Logged, 0), 0u) << log.Lines()[0];
    } else {
        EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_EQ(_server->PendingCount(), 0u);
}

// The HTTP status and the status in the envelope are separate things. An envelope with status 500
// inside an HTTP 200 is a good reply that reports an error, while HTTP 500 gives no reply even
// around a valid envelope. An empty body gives none as well, but without a log line.
INSTANTIATE_TEST_SUITE_P(
    Replies, ServerReplyTest,
    testing::Values(ReplyCase{"Success", HttpReply(200, R"({"status":0,"time":3})"), true,
                              ServerResponseStatus::Success, nullptr},
                    ReplyCase{"ErrorStatusInAValidEnvelope", HttpReply(200, R"({"status":500,"time":3})"), true,
                              ServerResponseStatus::ServerError, nullptr},
                    ReplyCase{"HttpErrorWithAValidEnvelope", HttpReply(500, R"({"status":0,"time":3})"), false,
                              ServerResponseStatus::Success, "Server request /users/reset failed: HTTP status 500"},
                    ReplyCase{"NotFound", HttpReply(404, "no such method"), false, ServerResponseStatus::Success,
                              "Server request /users/reset failed: HTTP status 404"},
                    ReplyCase{"MalformedJson", HttpReply(200, R"({"status":0,)"), false, ServerResponseStatus::Success,
                              "Unable to parse server response: "},
                    ReplyCase{"WrongKinds", HttpReply(200, R"({"status":"fine"})"), false,
                              ServerResponseStatus::Success, "Unable to parse server response: "},
                    ReplyCase{"EmptyBody", HttpReply(200, ""), false, ServerResponseStatus::Success, nullptr},
                    ReplyCase{"SilencePastTheTimeOut", "", false, ServerResponseStatus::Success,
                              "Server request /users/reset failed: "}),
    [](const testing::TestParamInfo<ReplyCase>& param) { return std::string(param.param.Name); });

TEST_F(ServerTest, FailedCallIsRepeatedAfterTwoThenFourSecondsOfGameTime) {
    Start(HttpReply(500, "down"));
    Engine::LogCapture log;
    // The 3 counts all attempts, the first included: three requests, three failure lines and two
    // repeat lines.
    const auto task = _server->API<ServerResponse>("users/fetch", {}, 3);
    // Returns the game time at which the given number of failures has been logged. Waiting for the
    // request alone would be too early, since the pause before a repeat follows the failure.
    auto stepUntil = [&](std::size_t requests) {
        for (int i = 0; i < 3000 && _backend->Requests().size() < requests; ++i) Frame();
        // The reply reaches the client a few frames later; wait for its failure line.
        for (int i = 0; i < 3000 && log.Count("Server request users/fetch failed") < static_cast<int>(requests); ++i)
            Frame();
        return Engine::Time::TimeSinceStart();
    };
    const double firstFailed = stepUntil(1);
    const double secondFailed = stepUntil(2);
    // Only a lower bound is checked, because the frames spent on sending and answering add to the
    // gap. The small allowance covers rounding in the summed frame times.
    EXPECT_GE(secondFailed - firstFailed, 2.0 - 1e-6);
    const double thirdFailed = stepUntil(3);
    EXPECT_GE(thirdFailed - secondFailed, 4.0 - 1e-6);
    EXPECT_FALSE(Await(task).has_value());
    EXPECT_EQ(_backend->Requests().size(), 3u);
    EXPECT_EQ(log.Count("Repeat server request users/fetch"), 2);
    EXPECT_EQ(log.Count("Server request users/fetch failed: HTTP status 500"), 3);
}

TEST_F(ServerTest, CancelledCallEndsWithNoneUnloggedAndDropsItsConnection) {
    Start("");
    Engine::LogCapture log;
    const CancellationToken token = CancellationToken::Create();
    const auto task = _server->PublishUserStateAsync(UserProfile{"Ann", 1, std::nullopt}, token);
    // Cancelling has to hit a request that is really under way, so the test first waits until the
    // backend has received it.
    for (int i = 0; i < 3000 && _backend->Requests().empty(); ++i) Frame();
    ASSERT_EQ(_backend->Open(), 1u);
    token.Cancel();
    EXPECT_FALSE(Await(task).has_value());
    // The backend notices the closed connection a little later than the client drops it, so this
    // needs frames of its own.
    for (int i = 0; i < 3000 && _backend->Open() > 0; ++i) Frame();
    EXPECT_EQ(_backend->Open(), 0u);
    // Cancelling is the caller's own choice and does not count as a failure, so the log stays
    // empty.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ServerTest, CallBeforeConfigurationIsNoneWithOneExceptionEntry) {
    OnlineSettings settings;
    // A client of its own, made without Configure or RegisterApiData. The error must not escape to
    // the caller: the task comes back complete and without a value before any frame runs.
    Server server(*_http, settings);
    Engine::LogCapture log;
    const auto task = server.ResetUserData();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result().has_value());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Server.Api method exception "), std::string::npos);
}

TEST_F(ServerTest, ClientThatEndsDropsItsRequestsWithoutCallingBack) {
    Start("");
    const auto task = _server->LoadTransactionsAsync();
    for (int i = 0; i < 3000 && _backend->Requests().empty(); ++i) Frame();
    // Destroys the client while its request is open; the HTTP client and its pump live on, so the
    // frames below still run and would deliver a late callback.
    _server.reset();
    for (int i = 0; i < 3000 && _backend->Open() > 0; ++i) Frame();
    EXPECT_EQ(_backend->Open(), 0u);
    // The task is left unfinished for good, so code that waits on one must not outlive the client
    // without a bound.
    EXPECT_FALSE(task.IsCompleted());
}

}  // namespace
}  // namespace Tidewell::MobileServices
