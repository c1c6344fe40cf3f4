/*
 * Lets a test prepare the backend's replies, stored preferences and clock, bring up a complete run
 * with Start, and then step frames by hand. Each frame steps the runtime, which also pumps the
 * HTTP client, and then ticks the container. Frame time is virtual and separate from the game
 * clock: running seconds drives the manager's periodic checks, while setting the clock decides
 * which event windows are open. The folder, HTTP client, backend, clock and settings last from one
 * run to the next; the container and what it resolves are rebuilt.
 */
#pragma once
// The live events on a project container of their own: the real manager, manifest loader and state store over
// a preference store in a temporary folder, the real backend client talking to the loopback stand-in, and a
// game clock the test sets. Restart() is the next run on the same folder.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/OnlineSettings.h"
#include "events/Manager/EventsManager.h"
#include "events/Manager/EventsManagerInstaller.h"
#include "online/Server.h"
#include "platform/engine/Device.h"
#include "platform/engine/Folders.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/inject/Container.h"
#include "platform/net/HttpClient.h"
#include "tests/core/ProfileClock.h"
#include "tests/events/EventsBackend.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {

// Every log line of the test, kept.
class LogRecorder {
public:
    LogRecorder() {
        _connection = Engine::Log::AddListener([this](Engine::LogLevel, const std::string& line) {
            // The lock lets a line be logged from another thread while the test is counting.
            std::lock_guard lock(_mutex);
            _lines.push_back(line);
        });
    }
    // Counts matching lines, so a line that contains the text twice still counts once.
    int Count(const std::string& part) const {
        std::lock_guard lock(_mutex);
        int count = 0;
        for (const std::string& line : _lines)
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    Engine::Connection _connection;
};

// Seconds since the epoch: 20,828 days × 86,400.
inline constexpr int Jan10 = 1'799'539'200;  // 2027-01-10T00:00:00Z
inline constexpr int Day = 86'400;

class EventsFixture {
public:
    EventsFixture() {
        Engine::Log::SetConsole(false);
        settings->PayerToAvgPayerTime = 100 * Day;
        // Replies are handled inside the runtime's step, so a request makes no progress while no
        // frames run.
        _pump = runtime.AddPump([this] { http->Pump(); });
    }
    virtual ~EventsFixture() {
        // The run goes first because its container uses the client, then the pump whose callback
        // dereferences the client, and last the client itself.
        Stop();
        _pump.Disconnect();
        http.reset();
    }

    // One run: the container comes up and the manager loads (the backend's manifest, or the cache).
    void Start(const std::string& appVersion = "1.4.2", bool online = true) {
        // A second Start is therefore a restart: the earlier run is closed, while the files in the
        // folder stay for the new one to read.
        Stop();
        preferences = std::make_shared<Engine::PreferenceStore>(folder.Path() / "prefs.json");
        device = std::make_shared<Engine::Device>(folder.Path(), appVersion, "com.tidewell.game");
        container = std::make_unique<Inject::Container>();
        container->BindInstance(preferences);
        container->BindInstance(device);
        container->BindInstance(
            std::make_shared<Engine::Folders>(Engine::Folders::Open(folder.Path(), TIDEWELL_ASSETS_DIR).Value()));
        // The empty deleter leaves ownership with the fixture, so disposing a container does not
        // destroy the client that the next run needs.
        container->BindInstance(std::shared_ptr<Net::HttpClient>(http.get(), [](Net::HttpClient*) {}));
        container->BindInstance(std::make_shared<OnlineSettings>());
        container->BindInstance(settings);
        container->BindInstanceAs<IRealTime>(clock);
        container->Bind<Player>();
        container->Bind<MobileServices::Server>();
        Events::EventsManagerInstaller::Install(*container);
        // Called after the standard bindings and before the container starts, so a derived fixture
        // can still add its own.
        BindMore(*container);
        container->Start();
        auto server = container->Resolve<MobileServices::Server>();
        // An offline run leaves the server without an address, and then no request goes out.
        if (online) server->Configure(backend.Url(), std::string(256, '0'));
        server->RegisterApiData(11, "0123456789abcdef0123456789abcdef", appVersion);
        player = container->Resolve<Player>().get();
        // The player is filled in before the manager initializes, because events are admitted by
        // level and payer type during loading.
        player->Id = "me";
        player->Level = playerLevel;
        player->PayerTypeValue = payerType;
        player->PayerTypeUpdateTime = clock->Now();
        manager = std::static_pointer_cast<Events::EventsManager>(container->Resolve<Events::IEventsManager>());
        manager->Initialize();
        // Waits at most 500 frames. The assert below ends Start alone, so a test continues after a
        // failed load.
        for (int i = 0; i < 500 && !manager->Loaded(); ++i) Frame();
        ASSERT_TRUE(manager->Loaded());
    }
    // A preference value as an earlier run left it.
    void Store(const std::string& key, const std::string& text) {
        // Opens a store of its own on the file, so call it between runs: a running store has
        // already read its values.
        Engine::PreferenceStore store(folder.Path() / "prefs.json");
        (void)store.SetString(key, text);
    }
    std::string Stored(const std::string& key) {
        // Reads through the live store during a run and from the file otherwise.
        if (preferences) return preferences->GetString(key);
        Engine::PreferenceStore store(folder.Path() / "prefs.json");
        return store.GetString(key);
    }
    // Runs frames of game time (the manager ticks with the frames).
    void RunSeconds(double seconds) {
        // Measured in virtual time, so no real waiting is involved. Unlike Frame, this needs a
        // started container.
        const double end = Engine::Time::TimeSinceStart() + seconds;
        while (Engine::Time::TimeSinceStart() < end) {
            runtime.Step();
            container->Tick();
        }
    }

    void Stop() {
        // References into the container are dropped before it is disposed. Calling this twice, or
        // before any Start, does nothing further.
        manager.reset();
        player = nullptr;
        if (container) container->Dispose();
        container.reset();
        preferences.reset();
    }

    void Frame() {
        runtime.Step();
        if (container) container->Tick();
        // The runtime's clock is virtual but the loopback exchange takes real time, so each frame
        // gives the server thread a moment to answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Frames until `done` holds (bounded).
    template <class F>
    bool RunUntil(F done) {
        // The condition is evaluated once more after the loop, so it must be free to be called
        // repeatedly.
        for (int i = 0; i < 500 && !done(); ++i) Frame();
        return done();
    }

    std::vector<int> ActiveIds() const {
        std::vector<int> ids;
        for (const auto& event : manager->GetAllActualEvents()) ids.push_back(event->Id());
        return ids;
    }
    std::vector<int> AllIds() const {
        std::vector<int> ids;
        for (const auto& event : manager->GetAllEvents()) ids.push_back(event->Id());
        return ids;
    }

    virtual void BindMore(Inject::Container& c) { (void)c; }

    // Declared first and so destroyed last, after the members that work with files in it.
    TestKit::TempFolder folder{"events"};
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::unique_ptr<Net::HttpClient> http = std::make_unique<Net::HttpClient>();
    EventsBackend backend;
    std::shared_ptr<ProfileClock> clock = std::make_shared<ProfileClock>(Jan10);
    std::shared_ptr<ApplicationSettings> settings = std::make_shared<ApplicationSettings>();
    // Read by Start; to change the player during a run, set the fields of player instead.
    int playerLevel = 10;
    PayerType payerType = PayerType::NonPayer;
    std::shared_ptr<Engine::PreferenceStore> preferences;
    std::shared_ptr<Engine::Device> device;
    std::unique_ptr<Inject::Container> container;
    std::shared_ptr<Events::EventsManager> manager;
    Player* player = nullptr;
    LogRecorder log;

private:
    Engine::Connection _pump;
};

}  // namespace Tidewell::Testing
