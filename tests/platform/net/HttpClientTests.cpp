#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A port nobody listens on: bound once to get a free number, then closed.
int UnusedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        // Enough workers that every connection of a test has one; the packaged default may be as low as 8.
        _server.new_task_queue = [] { return new httplib::ThreadPool(32); };
        _server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        _server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("n"), "text/plain");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            const auto until = Clock::now() + 3s;
            while (!_stopping && Clock::now() < until) std::this_thread::sleep_for(5ms);
            res.set_content("late", "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() before the accept loop runs would be lost and the join would hang.
        const auto deadline = Clock::now() + 2s;
        while (!_server.is_running() && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(_server.is_running());
        _client = std::make_unique<Net::HttpClient>();
    }

    void TearDown() override {
        _client.reset();  // closes kept-alive connections, so the server stops at once
        _stopping = true;
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // Pumps with short sleeps until `done` holds; false when the deadline passes first.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 2s) {
        const auto deadline = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > deadline) return false;
            if (_client) _client->Pump();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Keeps pumping for a while, for checks that something does not happen.
    void PumpFor(std::chrono::milliseconds span) {
        PumpUntil([] { return false; }, span);
    }

    Net::Request Fetch(const std::string& url, std::optional<Net::Response>& out, Net::RequestOptions options = {}) {
        return _client->Get(url, options, [&out](Net::Response&& response) { out = std::move(response); });
    }

    httplib::Server _server;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    int _port = 0;
    std::unique_ptr<Net::HttpClient> _client;
};

struct ReplyCase {
    const char* Name;
    std::string Path;  // empty: a port with no server
    std::optional<double> Timeout;
    int Status;
    std::string Body;
    bool TransportError;
    bool Succeeded;
};

class HttpReplyTest : public HttpClientTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(HttpReplyTest, DeliversStatusBodyAndError) {
    const ReplyCase& c = GetParam();
    const std::string url =
        c.Path.empty() ? "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/text" : Url(c.Path);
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

INSTANTIATE_TEST_SUITE_P(
    Replies, HttpReplyTest,
    testing::Values(ReplyCase{"Text", "/text", std::nullopt, 200, "hello", false, true},
                    ReplyCase{"NotFound", "/missing", std::nullopt, 404, "no such page", false, false},
                    ReplyCase{"SlowPastTimeout", "/slow", 0.3, 0, "", true, false},
                    ReplyCase{"ConnectionRefused", "", std::nullopt, 0, "", true, false}),
    [](const testing::TestParamInfo<ReplyCase>& param) { return std::string(param.param.Name); });

TEST_F(HttpClientTest, ManyRequestsInFlightEachGetTheirOwnReply) {
    constexpr int count = 16;
    std::vector<std::optional<Net::Response>> responses(count);
    std::vector<Net::Request> requests;
    for (int i = 0; i < count; ++i) {
        requests.push_back(Fetch(Url("/echo?n=" + std::to_string(i)), responses[i]));
        // The test server's listen backlog is 5: connect in small groups, or dropped SYNs cost a second.
        if (i % 4 == 3) _client->Pump();
    }
    EXPECT_GT(_client->PendingCount(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return _client->PendingCount() == 0; }));
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(responses[i].has_value()) << i;
        EXPECT_EQ(responses[i]->Body, std::to_string(i));
    }
}

TEST_F(HttpClientTest, CancelledOrDroppedRequestNeverCallsBack) {
    int calls = 0;
    Net::Request cancelled = _client->Get(Url("/text"), {}, [&](Net::Response&&) { ++calls; });
    std::optional<Net::Request> dropped(_client->Get(Url("/text"), {}, [&](Net::Response&&) { ++calls; }));
    std::optional<Net::Response> witness;
    Net::Request other = Fetch(Url("/text"), witness);
    _client->Pump();
    cancelled.Cancel();
    dropped.reset();
    EXPECT_FALSE(cancelled.IsPending());
    ASSERT_TRUE(PumpUntil([&] { return witness.has_value(); }));
    PumpFor(30ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(_client->PendingCount(), 0u);
}

TEST_F(HttpClientTest, CancellingFromInsideAnotherCallbackSkipsFinishedReplies) {
    constexpr int count = 8;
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
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(_client->PendingCount(), 0u);
}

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

TEST_F(HttpClientTest, ClientDestroyedInsideACallbackRunsNoFurtherCallbacks) {
    int calls = 0;
    std::vector<Net::Request> requests;
    for (int i = 0; i < 4; ++i) {
        requests.push_back(_client->Get(Url("/text"), {}, [&](Net::Response&&) {
            ++calls;
            _client.reset();
        }));
    }
    for (int i = 0; i < 3 && _client; ++i) {
        _client->Pump();
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(PumpUntil([&] { return !_client; }));
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, DetachedRequestCallsBackOnlyWhileItsOwnerLives) {
    auto living = std::make_shared<int>(1);
    auto dying = std::make_shared<int>(2);
    bool livingCalled = false;
    bool dyingCalled = false;
    _client->Get(Url("/text"), {}, [&](Net::Response&&) { livingCalled = true; }).Detach(living);
    _client->Get(Url("/text"), {}, [&](Net::Response&&) { dyingCalled = true; }).Detach(dying);
    dying.reset();
    ASSERT_TRUE(PumpUntil([&] { return livingCalled; }));
    PumpFor(20ms);
    EXPECT_FALSE(dyingCalled);
    EXPECT_EQ(_client->PendingCount(), 0u);
}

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

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    std::optional<Net::Response> response;
    Net::Request request = Fetch("file:///etc/hostname", response);
    ASSERT_TRUE(PumpUntil([&] { return response.has_value(); }));
    EXPECT_FALSE(response->Succeeded());
    EXPECT_FALSE(response->Error.empty());
    EXPECT_TRUE(response->Body.empty());
}

TEST_F(HttpClientTest, TimeOutsMustBePositive) {
    Net::RequestOptions noConnect;
    noConnect.ConnectTimeoutSeconds = 0;
    Net::RequestOptions negative;
    negative.TimeoutSeconds = -1;
    EXPECT_THROW((void)_client->Get(Url("/text"), noConnect, {}), std::invalid_argument);
    EXPECT_THROW((void)_client->Get(Url("/text"), negative, {}), std::invalid_argument);
}

}  // namespace
