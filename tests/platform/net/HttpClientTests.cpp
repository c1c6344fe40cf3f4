/*
 * Exercises Net::HttpClient over real loopback connections: Get or Post starts a transfer and
 * returns a handle, and the reply reaches a callback while Pump runs on the test's own thread.
 * Most tests share a fixture with an httplib server, whose handlers run on other threads and
 * signal through atomics. Tests that care about exact request bytes or connection counts use a raw
 * socket server instead. A handle has to be kept for as long as its reply is wanted, because
 * dropping it cancels the request unless it was detached to an owner. Waits for replies have a
 * deadline, so a lost reply fails the test instead of hanging it.
 */
#include "platform/net/HttpClient.h"

#include "tests/platform/net/RawHttpServer.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Gives each test its own server, port and client, so pending counts and stop flags start fresh.
class HttpClientTest : public testing::Test {
protected:
    // Routes are registered before the listening thread starts, and the port is bound first so
    // that Url() is valid as soon as this returns. If binding fails, the ASSERT leaves _client
    // null and _thread not started, which TearDown has to cope with.
    void SetUp() override {
        // Enough workers that every connection of a test has one; the packaged default may be as low as 8.
        _server.new_task_queue = [] { return new httplib::ThreadPool(32); };
        _server.Get("/text",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        _server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("n"), "text/plain");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // Answers after 3 s, longer than PumpUntil's default 2 s, so a test using it sees a
        // time-out, a cancel or nothing. Polling _stopping every 5 ms keeps TearDown from waiting
        // out the full delay.
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            const auto until = Clock::now() + 3s;
            while (!_stopping && Clock::now() < until) std::this_thread::sleep_for(5ms);
            res.set_content("late", "text/plain");
        });
        _server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Lets the caller pick the reply status, so "/echo?status=500" returns the posted body
            // with a 500; without the parameter it is 200.
            res.status = req.has_param("status") ? std::stoi(req.get_param_value("status")) : 200;
            res.set_content(req.body, "application/octet-stream");
        });
        // Sends 64 KiB chunks with no declared length, so a client can notice an oversized reply
        // only by counting what arrives. The flag is also set when _stopping ends the loop, so it
        // proves a dropped connection only if read before TearDown.
        _server.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
                const std::string block(64 * 1024, 'x');
                if (_stopping || !sink.write(block.data(), block.size())) {
                    _endlessStopped = true;
                    return false;
                }
                return true;
            });
        });
        // set_content announces Content-Length: 5000, so here the size is known before the body
        // arrives.
        _server.Get("/declared", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'y'), "application/octet-stream");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = TestKit::ListenInBackground(_server);
        _client = std::make_unique<Net::HttpClient>();
    }

    // _stopping is set before the join because a handler still inside /slow or /endless would
    // otherwise hold the server thread back. The joinable check covers a SetUp that stopped before
    // starting the thread.
    void TearDown() override {
        _client.reset();  // closes kept-alive connections, so the server stops at once
        _stopping = true;
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // Pumps with short sleeps until `done` holds; false when the deadline passes first.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 2s) {
        // The condition is tested before the deadline and before pumping, so one that already
        // holds returns true without touching the client.
        const auto deadline = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > deadline) return false;
            // A callback may have destroyed the client, and the wait must still go on to its
            // condition or deadline.
            if (_client) _client->Pump();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Keeps pumping for a while, for checks that something does not happen.
    void PumpFor(std::chrono::milliseconds span) {
        // The condition is never true, so this ends at the deadline and the false result carries
        // no meaning.
        PumpUntil([] { return false; }, span);
    }

    // The callback keeps a reference to `out`, which must therefore stay in place until the reply
    // arrives or the request is cancelled. Discarding the returned handle would cancel the request
    // at once.
    Net::Request Fetch(const std::string& url, std::optional<Net::Response>& out, Net::RequestOptions options = {}) {
        return _client->Get(url, options, [&out](Net::Response&& response) { out = std::move(response); });
    }

    httplib::Server _server;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    std::atomic<bool> _endlessStopped{false};
    int _port = 0;
    std::unique_ptr<Net::HttpClient> _client;
};

// One row of the reply table. TransportError and Succeeded are separate because a 404 arrives
// intact: its Error is empty, yet it does not count as a success.
struct ReplyCase {
    const char* Name;
    std::string Path;  // empty: a port with no server
    double Timeout;
    int Status;
    std::string Body;
    bool TransportError;
    bool Succeeded;

    // The case's name in test listings, not its bytes.
    friend void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.Name; }
};

class HttpReplyTest : public HttpClientTest, public testing::WithParamInterface<ReplyCase> {};

// Whatever the outcome, the callback runs and the request leaves the pending count. For
// SlowPastTimeout the client's limit is 0.3 s and the wait 1.5 s, both below the handler's 3 s, so
// only the time-out can produce the reply in time, with status 0 and an empty body.
TEST_P(HttpReplyTest, DeliversStatusBodyAndError) {
    const ReplyCase& c = GetParam();
    const std::string url =
        c.Path.empty() ? "http://127.0.0.1:" + std::to_string(NetTest::UnusedPort()) + "/text" : Url(c.Path);
    Net::RequestOptions options;
    options.TimeoutSeconds = c.Timeout;
    std::optional<Net::Response> response;
    Net::Request request = Fetch(url, response, options);
    ASSERT_TRUE(PumpUntil([&] { return response.has_value(); }, 1500ms));
    EXPECT_EQ(response->Status, c.Status);
    EXPECT_EQ(response->Body, c.Body);
    EXPECT_EQ(!response->Error.empty(), c.TransportError) << response->Error;
    EXPECT_EQ(response->Succeeded(), c.Succeeded);
    EXPECT_FALSE(request.IsPending());
    EXPECT_EQ(_client->PendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Replies, HttpReplyTest,
                         testing::Values(ReplyCase{"Text", "/text", 30.0, 200, "hello", false, true},
                                         ReplyCase{"NotFound", "/missing", 30.0, 404, "no such page", false, false},
                                         ReplyCase{"SlowPastTimeout", "/slow", 0.3, 0, "", true, false},
                                         ReplyCase{"ConnectionRefused", "", 30.0, 0, "", true, false}),
                         [](const testing::TestParamInfo<ReplyCase>& param) { return std::string(param.param.Name); });

TEST_F(HttpClientTest, ManyRequestsInFlightEachGetTheirOwnReply) {
    constexpr int count = 16;
    // Sized up front because each callback holds a reference to its own element; growing the
    // vector later would leave those references dangling.
    std::vector<std::optional<Net::Response>> responses(count);
    std::vector<Net::Request> requests;
    for (int i = 0; i < count; ++i) {
        requests.push_back(Fetch(Url("/echo?n=" + std::to_string(i)), responses[i]));
        // The test server's listen backlog is 5: connect in small groups, or dropped SYNs cost a second.
        if (i % 4 == 3) _client->Pump();
    }
    // Confirms that several requests are still open together after the pumps above, so the replies
    // really could be mixed up.
    EXPECT_GT(_client->PendingCount(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return _client->PendingCount() == 0; }));
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(responses[i].has_value()) << i;
        EXPECT_EQ(responses[i]->Body, std::to_string(i));
    }
}

// Covers Cancel on a Get, Cancel on a Post and destruction of the handle. The witness request
// starts last and is left alone: once it has answered, the others have had a similar chance to
// call back, and 30 ms more catches stragglers.
TEST_F(HttpClientTest, CancelledOrDroppedRequestNeverCallsBack) {
    int calls = 0;
    Net::Request cancelled = _client->Get(Url("/text"), {}, [&](Net::Response&&) { ++calls; });
    // The optional lets the test destroy this handle at a chosen moment.
    std::optional<Net::Request> dropped(_client->Get(Url("/text"), {}, [&](Net::Response&&) { ++calls; }));
    Net::Request cancelledPost = _client->Post(Url("/echo"), "body", {}, [&](Net::Response&&) { ++calls; });
    std::optional<Net::Response> witness;
    Net::Request other = Fetch(Url("/text"), witness);
    // Pumping first means the cancels hit transfers the client has already begun to process, not
    // merely queued ones.
    _client->Pump();
    cancelled.Cancel();
    cancelledPost.Cancel();
    dropped.reset();
    EXPECT_FALSE(cancelled.IsPending());
    EXPECT_FALSE(cancelledPost.IsPending());
    ASSERT_TRUE(PumpUntil([&] { return witness.has_value(); }));
    PumpFor(30ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(_client->PendingCount(), 0u);
}

TEST_F(HttpClientTest, CancellingFromInsideAnotherCallbackSkipsFinishedReplies) {
    constexpr int count = 8;
    // All eight handles exist before the first Pump, so whichever callback runs first can reach
    // every one of them, including those whose replies have already finished.
    std::vector<Net::Request> requests(count);
    int calls = 0;
    for (int i = 0; i < count; ++i) {
        requests[i] = _client->Get(Url("/text"), {}, [&](Net::Response&&) {
            ++calls;
            for (auto& request : requests) request.Cancel();  // also its own handle: harmless
        });
    }
    // Let the replies pile up between pumps, so several finish within the same Pump.
    for (int i = 0; i < 4; ++i) {
        _client->Pump();
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    PumpFor(30ms);
    // The first callback cancels the other seven, so one call is right even when one Pump
    // collected several finished replies.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(_client->PendingCount(), 0u);
}

// The fast reply may already have reached the socket when the client goes, but destruction must
// discard it without calling back. The slow one is certainly unanswered, and its handle must
// report that it is no longer pending.
TEST_F(HttpClientTest, DestroyingTheClientCancelsEverything) {
    int calls = 0;
    Net::Request slow = _client->Get(Url("/slow"), {}, [&](Net::Response&&) { ++calls; });
    Net::Request fast = _client->Get(Url("/text"), {}, [&](Net::Response&&) { ++calls; });
    _client->Pump();
    _client.reset();
    EXPECT_FALSE(slow.IsPending());
    slow.Cancel();  // handles outliving their client are inert
    EXPECT_EQ(calls, 0);
}

// The callback destroys the very client whose Pump is calling it. Pump therefore has to stop
// there, without using its own members again or running the other three callbacks, while the
// handles in `requests` outlive the client.
TEST_F(HttpClientTest, ClientDestroyedInsideACallbackRunsNoFurtherCallbacks) {
    int calls = 0;
    std::vector<Net::Request> requests;
    for (int i = 0; i < 4; ++i) {
        requests.push_back(_client->Get(Url("/text"), {}, [&](Net::Response&&) {
            ++calls;
            _client.reset();
        }));
    }
    // The 20 ms sleeps let replies gather so that one Pump may find several. The loop rechecks
    // _client because any of these pumps can destroy it.
    for (int i = 0; i < 3 && _client; ++i) {
        _client->Pump();
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(PumpUntil([&] { return !_client; }));
    EXPECT_EQ(calls, 1);
}

// Detach ties a request to an owner instead of a handle, so the temporary handle can go without
// cancelling. The client must watch the owner without keeping it alive, or resetting `dying` would
// not end its request.
TEST_F(HttpClientTest, DetachedRequestCallsBackOnlyWhileItsOwnerLives) {
    auto living = std::make_shared<int>(1);
    auto dying = std::make_shared<int>(2);
    bool livingCalled = false;
    bool dyingCalled = false;
    _client->Get(Url("/text"), {}, [&](Net::Response&&) { livingCalled = true; }).Detach(living);
    _client->Get(Url("/text"), {}, [&](Net::Response&&) { dyingCalled = true; }).Detach(dying);
    // Done before any Pump, so this owner is gone before its reply could be delivered.
    dying.reset();
    ASSERT_TRUE(PumpUntil([&] { return livingCalled; }));
    PumpFor(20ms);
    EXPECT_FALSE(dyingCalled);
    EXPECT_EQ(_client->PendingCount(), 0u);
}

// The owner's death takes effect at the next Pump: the count goes from 1 to 0 there, though /slow
// is still far from answering.
TEST_F(HttpClientTest, OwnerDyingWhileDetachedRequestRunsDropsIt) {
    auto owner = std::make_shared<int>(1);
    bool called = false;
    _client->Get(Url("/slow"), {}, [&](Net::Response&&) { called = true; }).Detach(owner);
    _client->Pump();
    EXPECT_EQ(_client->PendingCount(), 1u);
    owner.reset();
    _client->Pump();
    EXPECT_EQ(_client->PendingCount(), 0u);
    EXPECT_FALSE(called);
}

// A refused scheme is reported through the callback as a failed reply, not thrown from Get.
TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    std::optional<Net::Response> response;
    Net::Request request = Fetch("file:///etc/hostname", response);
    ASSERT_TRUE(PumpUntil([&] { return response.has_value(); }));
    EXPECT_FALSE(response->Succeeded());
    EXPECT_FALSE(response->Error.empty());
    EXPECT_TRUE(response->Body.empty());
}

// Bad options throw straight from Get and Post, unlike bad addresses or headers, which come back
// as failed replies. Each object spoils a single field and keeps the other defaults, so each limit
// is tested alone: zero, negative and infinite times, and a zero size cap.
TEST_F(HttpClientTest, TimeOutsMustBePositive) {
    Net::RequestOptions noConnect;
    noConnect.ConnectTimeoutSeconds = 0;
    Net::RequestOptions negative;
    negative.TimeoutSeconds = -1;
    Net::RequestOptions endless;
    endless.TimeoutSeconds = std::numeric_limits<double>::infinity();
    Net::RequestOptions noBytes;
    noBytes.MaxResponseBytes = 0;
    for (const Net::RequestOptions& options : {noConnect, negative, endless, noBytes}) {
        EXPECT_THROW((void)_client->Get(Url("/text"), options, {}), std::invalid_argument);
        EXPECT_THROW((void)_client->Post(Url("/echo"), "", options, {}), std::invalid_argument);
    }
}

// The body mixes non-ASCII bytes, an embedded NUL and 3 MiB of filler, so it arrives whole only if
// its length is carried along and not taken from a terminator. With status 500 the same body is
// still delivered and Error stays empty; only Succeeded() changes.
TEST_F(HttpClientTest, PostSendsItsBodyByteForByteAndDeliversTheReply) {
    std::string body = "{\"name\":\"\xc3\xa9t\xc3\xa9\"}";
    body.push_back('\0');
    body += std::string(3 * 1024 * 1024, 'z');  // large enough that libcurl would ask for "100 Continue"
    for (const int status : {200, 500}) {
        std::optional<Net::Response> response;
        Net::RequestOptions options;
        options.Headers = {{"Content-Type", "application/json"}};
        Net::Request request = _client->Post(Url("/echo?status=" + std::to_string(status)), body, options,
                                             [&](Net::Response&& reply) { response = std::move(reply); });
        ASSERT_TRUE(PumpUntil([&] { return response.has_value(); }));
        EXPECT_EQ(response->Status, status);
        // Compared inside EXPECT_TRUE so that a mismatch prints the size and not megabytes of
        // text.
        EXPECT_TRUE(response->Body == body) << response->Body.size();
        EXPECT_EQ(response->Succeeded(), status == 200);
        EXPECT_TRUE(response->Error.empty()) << response->Error;
    }
}

// Runs the cap against a reply without a length and one that declares 5000 bytes. Both must give
// the same message and an empty body, not the first 1000 bytes.
TEST_F(HttpClientTest, RepliesAboveTheSizeCapFailAndStopTheTransfer) {
    Net::RequestOptions options;
    options.MaxResponseBytes = 1000;
    for (const std::string path : {"/endless", "/declared"}) {
        std::optional<Net::Response> response;
        Net::Request request = Fetch(Url(path), response, options);
        ASSERT_TRUE(PumpUntil([&] { return response.has_value(); })) << path;
        EXPECT_EQ(response->Error, "Reply larger than 1000 bytes") << path;
        EXPECT_TRUE(response->Body.empty());
        EXPECT_FALSE(response->Succeeded());
    }
    // The endless reply's connection was dropped, so its writer gave up.
    EXPECT_TRUE(PumpUntil([&] { return _endlessStopped.load(); }));
}

// The cap is inclusive: 5000 bytes pass a cap of 5000, and only a larger reply fails.
TEST_F(HttpClientTest, ReplyOfExactlyTheCapIsDelivered) {
    Net::RequestOptions options;
    options.MaxResponseBytes = 5000;
    std::optional<Net::Response> response;
    Net::Request request = Fetch(Url("/declared"), response, options);
    ASSERT_TRUE(PumpUntil([&] { return response.has_value(); }));
    EXPECT_TRUE(response->Error.empty()) << response->Error;
    EXPECT_EQ(response->Body.size(), 5000u);
}

// Compares the whole request as one string, so an extra, missing or reordered header fails. Host
// comes first, the caller's headers follow in the given order with the repeated X-Zeta kept as two
// lines, and Content-Length comes last.
TEST(HttpClientRawTest, HeadersAreSentInTheirOrderAfterTheTransfersOwn) {
    NetTest::RawHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    Net::HttpClient client;
    Net::RequestOptions options;
    // The order is deliberately not alphabetical, which would expose sorting or merging. X-Empty
    // needs care because libcurl takes "Name:" with no value as a request to remove that header;
    // sending it empty takes the form "Name;".
    options.Headers = {{"Content-Type", "application/json"},
                       {"X-Zeta", "1"},
                       {"Accept", "text/plain"},
                       {"X-Alpha", "two words"},
                       {"X-Empty", ""},
                       {"X-Zeta", "again"}};
    // Seven bytes, which is the Content-Length expected below.
    const std::string body = "{\"a\":1}";
    std::optional<Net::Response> response;
    Net::Request request = client.Post(server.Url("/path?q=1"), body, options,
                                       [&](Net::Response&& reply) { response = std::move(reply); });
    const auto deadline = Clock::now() + 2s;
    while (!response && Clock::now() < deadline) {
        client.Pump();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->Status, 200);
    EXPECT_EQ(response->Body, "ok");
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string expected =
        "POST /path?q=1 HTTP/1.1\r\n"
        "Host: 127.0.0.1:" +
        std::to_string(server.Port()) +
        "\r\n"
        "Content-Type: application/json\r\n"
        "X-Zeta: 1\r\n"
        "Accept: text/plain\r\n"
        "X-Alpha: two words\r\n"
        "X-Empty:\r\n"
        "X-Zeta: again\r\n"
        "Content-Length: 7\r\n"
        "\r\n" +
        body;
    EXPECT_EQ(requests[0], expected);
}

// The server accepts the request but sends nothing back, so the 0.3 s limit has to end the
// transfer. The counts then show one request on one connection: a timed-out Post is not sent a
// second time.
TEST(HttpClientRawTest, SilentServerFailsAtTheTimeOutAndTheConnectionCloses) {
    NetTest::RawHttpServer server;
    Net::HttpClient client;
    Net::RequestOptions options;
    options.TimeoutSeconds = 0.3;
    std::optional<Net::Response> response;
    Net::Request request =
        client.Post(server.Url("/"), "x", options, [&](Net::Response&& reply) { response = std::move(reply); });
    const auto deadline = Clock::now() + 2s;
    // Waits for the server's view as well, since its thread may notice the closed connection only
    // after the client has reported the failure.
    while ((!response || server.Open() != 0) && Clock::now() < deadline) {
        client.Pump();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->Status, 0);
    EXPECT_FALSE(response->Error.empty());
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Accepted(), 1u);
    EXPECT_EQ(server.Open(), 0u);
    EXPECT_EQ(client.PendingCount(), 0u);
}

// Refusal has to come before any connection is made, so the server's accept count is part of the
// check.
TEST(HttpClientRawTest, HeaderThatCouldSplitTheRequestIsRefusedUnsent) {
    NetTest::RawHttpServer server;
    Net::HttpClient client;
    // In order: a line break in a value, a space in a name, an empty name and a NUL in a value.
    // The last gives its length of 3 explicitly, because a plain literal would be cut to "a" at
    // the NUL.
    const std::vector<std::pair<std::string, std::string>> bad[] = {
        {{"X-Token", "abc\r\nX-Injected: 1"}}, {{"X Bad", "1"}}, {{"", "1"}}, {{"X-Nul", std::string("a\0b", 3)}}};
    for (const auto& headers : bad) {
        Net::RequestOptions options;
        options.Headers = headers;
        std::optional<Net::Response> response;
        Net::Request request =
            client.Get(server.Url("/"), options, [&](Net::Response&& reply) { response = std::move(reply); });
        EXPECT_FALSE(response.has_value());  // answers from the next pump, never inside Get
        // One pump is enough because the failure needs no network traffic.
        client.Pump();
        ASSERT_TRUE(response.has_value());
        EXPECT_FALSE(response->Error.empty());
        EXPECT_FALSE(response->Succeeded());
    }
    // Gives the server's thread time to count a connection, had one been opened; checking at once
    // could pass too early.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(server.Accepted(), 0u);
}

}  // namespace

namespace {

// Reads in binary so that bytes are compared unchanged. A file that cannot be opened gives an
// empty string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// With BodyFile set, the reply goes to disk and Body stays empty even on success. The stages reuse
// one path, so each failure must also clear what an earlier stage or its own transfer left there.
TEST_F(HttpClientTest, BodyFileHoldsTheReplyOnlyWhenTheRequestSucceeds) {
    const TestKit::TempFolder folder("body-file");
    Net::RequestOptions options;
    options.BodyFile = folder / "reply.bin";
    options.MaxResponseBytes = 1000;
    // The 25 old characters outnumber the 5 of "hello", so a leftover tail would show if the file
    // were overwritten without being cut. The temporary stream closes at the end of this
    // statement, before the request starts.
    std::ofstream(options.BodyFile) << "older text that is longer";
    std::optional<Net::Response> response;
    Net::Request request = Fetch(Url("/text"), response, options);
    ASSERT_TRUE(PumpUntil([&] { return response.has_value(); }));
    EXPECT_TRUE(response->Succeeded()) << response->Error;
    EXPECT_TRUE(response->Body.empty());
    EXPECT_EQ(FileText(options.BodyFile), "hello");

    // An error status, a reply above the cap and a cancel each leave no file behind.
    for (const std::string path : {"/missing", "/endless"}) {
        // Without this, the previous reply would satisfy the wait below at once.
        response.reset();
        request = Fetch(Url(path), response, options);
        ASSERT_TRUE(PumpUntil([&] { return response.has_value(); })) << path;
        EXPECT_FALSE(response->Succeeded()) << path;
        EXPECT_FALSE(std::filesystem::exists(options.BodyFile)) << path;
    }
    // Raises the cap to 1 GiB so that the cancel, not the size limit, is what ends the endless
    // reply.
    options.MaxResponseBytes = std::size_t{1} << 30U;
    response.reset();
    request = Fetch(Url("/endless"), response, options);
    // Waits for bytes on disk so that Cancel has a partly written file to remove. Existence is
    // tested first because file_size throws for a missing file.
    ASSERT_TRUE(PumpUntil(
        [&] { return std::filesystem::exists(options.BodyFile) && std::filesystem::file_size(options.BodyFile) > 0; }));
    request.Cancel();
    // Checked with no Pump in between: Cancel itself must have removed the file by the time it
    // returns.
    EXPECT_FALSE(std::filesystem::exists(options.BodyFile));

    // A file that cannot be opened fails the request.
    options.BodyFile = folder / "no-such-folder" / "reply.bin";
    response.reset();
    // The parent folder does not exist, so the failure comes from opening the file even though the
    // server would answer 200.
    request = Fetch(Url("/text"), response, options);
    ASSERT_TRUE(PumpUntil([&] { return response.has_value(); }));
    EXPECT_FALSE(response->Succeeded());
    EXPECT_NE(response->Error.find("Unable to open"), std::string::npos) << response->Error;
}
