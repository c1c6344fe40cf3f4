/*
 * Tests the game clock against a small HTTP time service, checking what each kind of reply does to
 * the current time, the stored difference, the sync flag and the log. The fixture shares one
 * preference store and one HTTP client between the clocks of a test, so a second clock plays the
 * part of a restarted game. Replies arrive through the pump that the runtime calls on each step,
 * so a test has to step frames before it reads a result. Game time is virtual, which lets minutes
 * of resync intervals pass in little real time.
 */
#include "online/RealTime.h"

#include "tests/platform/net/RawHttpServer.h"

#include <gtest/gtest.h>

#include <httplib.h>
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace Tidewell {
namespace {

// A time service on loopback whose reply the test chooses.
struct TimeServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Atomic because the handler counts on the server's threads while the test reads the value on
    // its own.
    std::atomic<int> hits{0};
    std::string body = "Sun, 27 Dec 2026 13:45:10 GMT";
    int status = 200;
    // Guards body and status, so a request sees either the old pair or the new one, not a mixture.
    std::mutex mutex;

    TimeServer() {
        server.Get("/now", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            std::lock_guard lock(mutex);
            res.status = status;
            res.set_content(body, "text/plain");
        });
        // Binding comes before listening, so the port is known by the time Url is called.
        port = server.bind_to_any_port("127.0.0.1");
        thread = TestKit::ListenInBackground(server);
    }
    // The order matters: stop ends the listening loop, and join would wait for ever without it.
    ~TimeServer() {
        server.stop();
        thread.join();
    }
    void Reply(int newStatus, std::string newBody) {
        std::lock_guard lock(mutex);
        status = newStatus;
        body = std::move(newBody);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/now"; }
};

OnlineSettings ClockSettings(const std::string& url, double timeout = 30.0) {
    OnlineSettings settings;
    settings.DateTimeServerURL = url;
    settings.DateTimeServerTimeout = timeout;
    return settings;
}

struct RealTimeFixture : ::testing::Test {
    TestKit::TempFolder folder{"realtime"};
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::unique_ptr<Engine::PreferenceStore> prefs;
    std::unique_ptr<Net::HttpClient> http;
    // Keeps the runtime calling Pump on the client; a request could not complete without it.
    Engine::Connection pump;
    std::unique_ptr<TimeServer> server = std::make_unique<TimeServer>();

    void SetUp() override {
        prefs = std::make_unique<Engine::PreferenceStore>(folder / "prefs.json");
        http = std::make_unique<Net::HttpClient>();
        pump = runtime.AddPump([this] { http->Pump(); });
    }
    // The pump's callback dereferences http, so it is detached before http is released. Clocks are
    // locals of the test bodies and are already gone by now.
    void TearDown() override {
        pump.Disconnect();
        http.reset();
        server.reset();
    }
    // Each call gives a fresh clock on the same stored preferences, so whatever an earlier clock
    // saved is there when the new one initializes.
    std::unique_ptr<RealTime> MakeClock(const std::string& url) {
        return std::make_unique<RealTime>(*prefs, *http, ClockSettings(url));
    }
    // Runs frames until the clock has no sync in flight (bounded).
    void Settle(RealTime& clock) {
        // The bound of 2000 pauses of 200 microseconds allows at least 0.4 s of real time.
        // Reaching it is not reported here, so tests that need a result assert that the task
        // completed.
        for (int i = 0; i < 2000 && clock.SyncsInFlight() > 0; ++i) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // Whole seconds, so comparisons with the clock allow a tolerance of 2 for second boundaries
    // passed between the two readings.
    static int DeviceNow() { return static_cast<int>(std::time(nullptr)); }
};

// What is stored is the difference between Now and LocalTime, not the server's time, so it stays
// usable while the device clock runs on. The second sync shows that a clock already in step can
// ask again and still report success.
TEST_F(RealTimeFixture, GoodReplySetsTheDeltaAndStoresIt) {
    Engine::LogCapture log;
    auto clock = MakeClock(server->Url());
    clock->Initialize();
    Settle(*clock);
    EXPECT_TRUE(clock->TimeSync());
    const int serverTime = 1798379110;  // Sun, 27 Dec 2026 13:45:10 GMT
    EXPECT_NEAR(clock->Now(), serverTime, 2);
    EXPECT_EQ(prefs->GetInt(RealTime::PreferencesKey), clock->Now() - clock->LocalTime());
    EXPECT_TRUE(log.Contains("Time is synchronized with the server"));
    auto again = clock->SyncAsync();
    Settle(*clock);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.Result());
}

TEST_F(RealTimeFixture, RepliesThatCannotBeUsedChangeNothing) {
    struct Case {
        int status;
        std::string body;
        const char* logged;  // the one line each kind of failure leaves, however often it recurs
    };
    // The HTTP 500 row carries a valid date to show that the status alone rules the reply out. The
    // epoch itself is second 0 and is refused without a log line. 2038-01-19T03:14:08Z is second
    // 2147483648, one more than a signed 32-bit integer holds, and 1970-01-02 is second 86400,
    // which fits but is too early.
    for (const auto& c :
         {Case{200, "not a date", "Unable to parse server time"}, Case{200, "1970-01-01T00:00:00Z", nullptr},
          Case{500, "Sun, 27 Dec 2026 13:45:10 GMT", "Time sync failed: HTTP status 500"},
          // Beyond the 32-bit seconds every stored time is kept in, or long before the game existed.
          Case{200, "9999-12-31T23:59:59Z", "Unable to use server time 253402300799: it lies outside"},
          Case{200, "2038-01-19T03:14:08Z", "Unable to use server time 2147483648: it lies outside"},
          Case{200, "1970-01-02T00:00:00Z", "Unable to use server time 86400: it lies outside"}}) {
        SCOPED_TRACE(c.body);
        // Seeded again for each case, so that a value left by one reply cannot pass for the
        // untouched one of the next.
        prefs->SetInt(RealTime::PreferencesKey, 120);
        server->Reply(c.status, c.body);
        Engine::LogCapture log;
        auto clock = MakeClock(server->Url());
        clock->Initialize();
        Settle(*clock);
        auto task = clock->SyncAsync();
        Settle(*clock);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.Result());
        EXPECT_FALSE(clock->TimeSync());
        EXPECT_NEAR(clock->Now(), DeviceNow() + 120, 2);
        EXPECT_EQ(prefs->GetInt(RealTime::PreferencesKey), 120);
        // Initialize and SyncAsync have each failed once by now, yet a repeated failure adds no
        // second line.
        EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(log.Count(c.logged), 1);
        }
        // The last good difference is what a restart without the service starts from.
        auto restarted = MakeClock(server->Url() + "/gone");
        // The time is read before any frame runs, so it can come only from the stored 120. Settle
        // afterwards lets the request to the unserved path finish before the clock is destroyed.
        restarted->Initialize();
        EXPECT_NEAR(restarted->Now(), DeviceNow() + 120, 2);
        Settle(*restarted);
    }
}

TEST_F(RealTimeFixture, AStoredDifferenceThatPutsTheClockOutsideTheUsableDatesIsNotUsed) {
    // What a clock that took a wrapped year-9999 answer kept: the game's time would read 1969.
    const int wrapped = -769665 - DeviceNow();
    // The second value fails at the other end: the largest int added to the present time lies far
    // beyond 32-bit seconds.
    for (const int stored : {wrapped, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(stored);
        prefs->SetInt(RealTime::PreferencesKey, stored);
        Engine::LogCapture log(Engine::LogLevel::Error);
        // With no address there is no request, so the one error line can come only from reading
        // the stored difference.
        auto clock = MakeClock("");
        clock->Initialize();
        EXPECT_NEAR(clock->Now(), DeviceNow(), 2);
        EXPECT_EQ(log.Count("The stored network_time_delta " + std::to_string(stored) + " is not used"), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

// There are three failures in all: one before the success and two after it. The success makes the
// next failure worth a line again, so two lines are expected, and the last failure is silent.
TEST_F(RealTimeFixture, FailureIsLoggedAgainOnlyAfterASuccess) {
    Engine::LogCapture log;
    server->Reply(200, "not a date");
    auto clock = MakeClock(server->Url());
    clock->Initialize();
    Settle(*clock);
    server->Reply(200, "Sun, 27 Dec 2026 13:45:10 GMT");
    (void)clock->SyncAsync();
    Settle(*clock);
    server->Reply(200, "not a date");
    for (int i = 0; i < 2; ++i) {
        (void)clock->SyncAsync();
        Settle(*clock);
    }
    EXPECT_EQ(log.Count("Unable to parse server time"), 2);
    EXPECT_EQ(log.Count("Time is synchronized with the server"), 1);
}

// One address has a scheme that is not HTTP and the other a port without a listener. Initialize
// and the three later calls all fail, which makes four failures and a single line for each clock.
TEST_F(RealTimeFixture, AddressThatIsRefusedIsLoggedOnce) {
    for (const std::string& url :
         {std::string("ftp://127.0.0.1/now"), "http://127.0.0.1:" + std::to_string(NetTest::UnusedPort()) + "/now"}) {
        SCOPED_TRACE(url);
        Engine::LogCapture log;
        auto clock = MakeClock(url);
        clock->Initialize();
        Settle(*clock);
        for (int i = 0; i < 3; ++i) {
            auto task = clock->SyncAsync();
            Settle(*clock);
            ASSERT_TRUE(task.IsCompleted());
            EXPECT_FALSE(task.Result());
        }
        EXPECT_EQ(log.Count("Time sync failed: "), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(RealTimeFixture, WithoutAnAddressNothingIsSentAndThatIsSaidOnceAsInformation) {
    prefs->SetInt(RealTime::PreferencesKey, 120);
    Engine::LogCapture log(Engine::LogLevel::Info);
    auto clock = MakeClock("");
    clock->Initialize();
    for (int i = 0; i < 3; ++i) {
        auto task = clock->SyncAsync();
        // No frame has run since the call, so the task must already be complete when SyncAsync
        // returns.
        ASSERT_TRUE(task.IsCompleted()) << "no request to wait for";
        EXPECT_FALSE(task.Result());
    }
    EXPECT_EQ(http->PendingCount(), 0u);
    // Comparing the whole list also proves that Initialize and the three calls together logged
    // nothing else.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{
                               "The time service's address is not configured: the clock keeps its stored difference"});
    EXPECT_NEAR(clock->Now(), DeviceNow() + 120, 2);
}

// Initialize is left out so that the first SyncAsync starts the only request. The second call
// joins it, and when the request times out both tasks complete with false, although the service
// accepted just one connection.
TEST_F(RealTimeFixture, SyncAskedWhileOneIsInFlightSharesItsResult) {
    NetTest::RawHttpServer silent;
    auto clock = std::make_unique<RealTime>(*prefs, *http, ClockSettings(silent.Url("/now"), 0.3));
    auto first = clock->SyncAsync();
    auto second = clock->SyncAsync();
    EXPECT_EQ(clock->SyncsInFlight(), 1u);
    Settle(*clock);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(silent.Accepted(), 1u);
}

TEST_F(RealTimeFixture, SilentServiceTimesOutAndNeverHoldsTwoConnections) {
    // A service that accepts and never answers: each sync gives up at its time-out and closes its connection.
    NetTest::RawHttpServer silent;
    Engine::LogCapture log;
    auto clock = std::make_unique<RealTime>(*prefs, *http, ClockSettings(silent.Url("/now"), 0.2));
    // At 10 frames a second each step is 0.1 s of game time, so the 1830 steps below make 183 s,
    // enough for three intervals of 60 s. A pause of 1 ms a frame leaves about 0.6 s of real time
    // between syncs.
    Engine::Time::SetTargetFrameRate(10);
    clock->Initialize();
    std::size_t mostOpen = 0;
    for (int i = 0; i < 3 * 610; ++i) {  // three resync intervals of game time
        runtime.Step();
        clock->Tick();
        // Sampled on every frame, because an overlap between an old connection and a new one could
        // be brief.
        mostOpen = std::max(mostOpen, silent.Open());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Settle(*clock);
    EXPECT_GE(silent.Accepted(), 3u);
    EXPECT_LE(mostOpen, 1u);
    EXPECT_EQ(log.Count("Time sync failed: "), 1);
    EXPECT_FALSE(clock->TimeSync());
}

TEST_F(RealTimeFixture, NoServiceKeepsTheStoredDeltaFromTheFirstFrame) {
    prefs->SetInt(RealTime::PreferencesKey, 120);
    // Copied first, because the port is known only to the server object that the next line
    // destroys.
    const std::string url = server->Url();
    server.reset();  // nothing answers at that port any more
    auto clock = MakeClock(url);
    clock->Initialize();
    // Checked before the first step: the stored difference has to apply at once, not after the
    // sync has failed.
    EXPECT_NEAR(clock->Now(), DeviceNow() + 120, 2);
    Settle(*clock);
    EXPECT_FALSE(clock->TimeSync());
    EXPECT_EQ(prefs->GetInt(RealTime::PreferencesKey), 120);
}

TEST_F(RealTimeFixture, OffsetAndNetworkTimeMoveNowWithoutTouchingSync) {
    auto clock = MakeClock("");
    clock->SetOffset(3600);
    EXPECT_NEAR(clock->Now(), DeviceNow() + 3600, 2);
    // The fallback of -1 comes back, which shows that setting the offset stored nothing under the
    // key.
    EXPECT_EQ(prefs->GetInt(RealTime::PreferencesKey, -1), -1);
    // The offset still applies on top of the network time, so Now reads about 2000003600. After a
    // restart only the difference is left and the reading is about 2000000000.
    clock->SetNetworkTime(2000000000);
    EXPECT_NEAR(clock->Now(), 2000000000 + 3600, 2);
    EXPECT_FALSE(clock->TimeSync());
    auto restarted = MakeClock("");
    restarted->Initialize();
    EXPECT_NEAR(restarted->Now(), 2000000000, 2);  // the offset is not kept, the delta is
}

TEST_F(RealTimeFixture, ResyncsAfterSixtySecondsOfGameTimeButNotWhilePaused) {
    auto clock = MakeClock(server->Url());
    clock->Initialize();
    Settle(*clock);
    const int afterStart = server->hits;
    // 59 s of game time: no new sync. Ticks come from the engine's scaled delta.
    Engine::Time::SetTargetFrameRate(10);
    // 590 steps of 0.1 s stop one second short of the interval.
    for (int i = 0; i < 590; ++i) {
        runtime.Step();
        clock->Tick();
    }
    EXPECT_EQ(server->hits, afterStart);
    // Steps go on at scale 0 but their scaled delta is zero, so the 59 s already counted neither
    // grow nor get lost.
    Engine::Time::SetTimeScale(0);
    for (int i = 0; i < 6000; ++i) {  // ten minutes at time scale 0
        runtime.Step();
        clock->Tick();
    }
    EXPECT_EQ(server->hits, afterStart);
    Engine::Time::SetTimeScale(1);
    // Twenty more steps add 2 s, taking the count from 59 to about 61 and past the limit once,
    // hence exactly one new request.
    for (int i = 0; i < 20; ++i) {
        runtime.Step();
        clock->Tick();
    }
    Settle(*clock);
    EXPECT_EQ(server->hits, afterStart + 1);
}

}  // namespace
}  // namespace Tidewell
