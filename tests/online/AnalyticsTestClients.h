/*
 * Wires both analytics clients the way a running game would, with a timer, publisher and SQLite
 * repository for each, over one shared HTTP client, device and preference store. The constructor
 * registers the api data and turns persistence on but does not initialise the clients; a test does
 * that with Start or by running the start-up commands. After that it pushes events and moves time
 * with RunFor, or steps frames with RunUntil when it waits for real network traffic. Both send
 * timers read a wall clock that belongs to the struct, so a test decides how much time has passed.
 */
#pragma once
// One program's worth of the two analytics clients on a data folder, for the tests.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/RoutineRunner/RoutineRunner.h"
#include "online/TWSAnalytics/LevelStartEvent.h"
#include "online/TWSAnalytics/ServerEventsDataPublisher.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/InstallEvent.h"
#include "online/Tallybird/ServerEventsDataPublisher.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/storage/Database.h"
#include "platform/storage/Statement.h"

namespace Tidewell::Testing {

// The parentheses ask for 256 copies of one character. Being inline, these constants can sit in a
// header that several test files include.
inline const std::string TwsKey(256, 'a');
inline const std::string TallyKey(2048, 'b');
inline const std::string Prefix = "pfx12";

// Opens its own connection to count what is really in the file, apart from what a client holds in
// memory.
inline int StoredRows(const std::filesystem::path& file) {
    Storage::Database db(file);
    // Without this a file in which no client has made the table yet would fail the query; now it
    // counts as 0 rows.
    db.Execute("CREATE TABLE IF NOT EXISTS events (id varchar(100), data text)");
    auto count = db.Prepare("SELECT count(*) FROM events");
    // The count comes back as a single row, and Step has to move onto it before the column can be
    // read.
    count.Step();
    return static_cast<int>(count.ColumnInt(0));
}

// One program's worth of the two clients on a data folder, driven by a virtual-time engine.
struct Clients {
    explicit Clients(const std::filesystem::path& folder, const AnalyticsSettings& settings,
                     const std::string& uid = "device-1")
        : preferences(folder / "prefs.json"), device(folder, "1.2.3", "tidewell.test") {
        Engine::Time::SetTargetFrameRate(100);
        device.ForceReachability(Engine::Reachability::ReachableViaLocalArea);
        // Both clocks capture this object and read the wall field at each call, so the struct has
        // to stay at one address.
        twsTimer.SetWallClock([this] { return wall; });
        tallyTimer.SetWallClock([this] { return wall; });
        // HTTP work moves forward when the runtime runs frames; a test that stops stepping also
        // stops receiving answers.
        pump = runtime.AddPump([this] { http.Pump(); });
        auto& root = runtime.Scenes().PersistentScene().CreateNode("Project");
        runner =
            std::make_unique<RoutineRunner::RoutineRunner>(root.AddComponent<RoutineRunner::RoutineRunnerBehaviour>());
        twsPublisher = std::make_unique<TWSAnalytics::ServerEventsDataPublisher>(http, settings);
        twsRepository = std::make_shared<TWSAnalytics::SQLiteEventsDataRepository>(preferences);
        // The client is handed its publisher, timer and device by reference, so these must outlive
        // it.
        tws = std::make_unique<TWSAnalytics::TWSAnalyticsEvents>(
            twsTimer, *twsPublisher, Inject::Optional<TWSAnalytics::IEventsDataRepository>(twsRepository), device);
        tallyPublisher = std::make_unique<Tallybird::ServerEventsDataPublisher>(http, settings);
        tallyRepository = std::make_shared<Tallybird::SQLiteEventsDataRepository>(preferences);
        tally = std::make_unique<Tallybird::TallybirdEvents>(
            tallyTimer, *tallyPublisher, Inject::Optional<Tallybird::IEventsDataRepository>(tallyRepository), device);
        runtime.Step();
        tws->RegisterApiData(11, uid, "1.2.3", "corvo", "Release", "42", "3", "", "");
        // Persistence is what lets a second Clients object on the same folder find the rows of the
        // first.
        tws->SetPersistenceMode(true);
        tally->RegisterApiData(11, uid, "1.2.3", "corvo", "Release");
        tally->SetPersistenceMode(true);
    }
    // Takes the clients down before the publishers they refer to. Plain reverse order would remove
    // the Tallybird publisher while the TWS client still lives; here both clients are gone before
    // either publisher goes.
    ~Clients() {
        tws.reset();
        tally.reset();
        twsPublisher.reset();
        tallyPublisher.reset();
    }
    void Start() {
        // Tests of the start-up commands leave Start out, since those commands initialise the
        // clients themselves.
        tws->Initialize();
        tally->Initialize();
    }
    // Game time and the wall clock move together, as in a game played at normal speed.
    void RunFor(double seconds) {
        // The frames run first, with the wall clock standing still, and the clock then jumps by
        // the whole span. In RunFor(6) no frame sees the new time; the code after the call does.
        runtime.RunFor(seconds);
        wall += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    }
    // Runs frames until `done` holds (bounded, so a fault fails instead of hanging).
    template <class Predicate>
    bool RunUntil(Predicate done) {
        // The limit is 20 seconds of real time, because network answers do not follow the virtual
        // clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runtime.Step();
            // Leaves real time to the threads that carry the request, which a tight loop of
            // virtual frames would not.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void PushLevels(int count) {
        for (int i = 0; i < count; ++i) {
            TWSAnalytics::LevelStartEvent ev;
            // Numbered from 0, so PushLevels(3) gives levels 0, 1 and 2 and the rows can be told
            // apart. A count of 0 pushes nothing.
            ev.LevelId = i;
            tws->PushEvent(ev);
        }
    }
    void PushInstalls(int count) {
        for (int i = 0; i < count; ++i) {
            Tallybird::InstallEvent ev;
            // The cohort serves as the running number here, as the level id does for TWS.
            ev.Cohort = i;
            tally->PushEvent(ev);
        }
    }

    // Members are built from top to bottom and destroyed from bottom to top, so the runtime,
    // device and HTTP client stay above everything that uses them.
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    // Starts at the real time and afterwards moves only in RunFor; RunUntil leaves it alone.
    std::chrono::system_clock::time_point wall = std::chrono::system_clock::now();
    Engine::PreferenceStore preferences;
    Engine::Device device;
    Net::HttpClient http;
    Engine::Connection pump;
    std::unique_ptr<RoutineRunner::RoutineRunner> runner;
    TWSAnalytics::EventsSendTimer twsTimer;
    std::unique_ptr<TWSAnalytics::ServerEventsDataPublisher> twsPublisher;
    std::shared_ptr<TWSAnalytics::SQLiteEventsDataRepository> twsRepository;
    std::unique_ptr<TWSAnalytics::TWSAnalyticsEvents> tws;
    Tallybird::EventsSendTimer tallyTimer;
    std::unique_ptr<Tallybird::ServerEventsDataPublisher> tallyPublisher;
    std::shared_ptr<Tallybird::SQLiteEventsDataRepository> tallyRepository;
    std::unique_ptr<Tallybird::TallybirdEvents> tally;
};

}  // namespace Tidewell::Testing
