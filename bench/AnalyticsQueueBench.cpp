// Pushing 10,000 events into an analytics client with persistence on: each push builds the row, keeps it in
// memory and commits it to the local database (WAL, NORMAL sync) before returning, so nothing pushed is lost
// if the program is killed. Beside it, the database write alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "online/AnalyticsSettings.h"
#include "online/TWSAnalytics/LevelStartEvent.h"
#include "online/TWSAnalytics/ServerEventsDataPublisher.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/engine/Guid.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace {

constexpr int EventCount = 10000;

// Owns a uniquely named directory under the system's temporary folder and deletes it with its
// contents on destruction, so each iteration starts from empty stores.
struct BenchFolder {
    BenchFolder() {
        // mkdtemp overwrites the six X characters in this buffer with the name it picked, so the
        // string must be writable and the path is taken from it only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "tidewell-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void BM_PushEventsWithPersistence(benchmark::State& state) {
    using namespace Tidewell;
    Engine::Log::SetConsole(false);
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    Net::HttpClient http;
    AnalyticsSettings settings;
    for (auto _ : state) {
        state.PauseTiming();
        // Declared before the stores and the client that are given paths inside it, so it is
        // destroyed after them and the directory outlives its users.
        auto folder = std::make_unique<BenchFolder>();
        Engine::PreferenceStore preferences(folder->path / "prefs.json");
        Engine::Device device(folder->path, "1.0.0", "bench");
        device.ForceReachability(Engine::Reachability::NotReachable);  // everything stays queued
        TWSAnalytics::EventsSendTimer timer;
        TWSAnalytics::ServerEventsDataPublisher publisher(http, settings);
        auto repository = std::make_shared<TWSAnalytics::SQLiteEventsDataRepository>(preferences);
        TWSAnalytics::TWSAnalyticsEvents client(
            timer, publisher, Inject::Optional<TWSAnalytics::IEventsDataRepository>(repository), device);
        // Registration, persistence and initialisation run while the clock is paused, so this
        // set-up adds nothing to the time per push.
        client.RegisterApiData(11, device.UniqueId(), "1.0.0", "corvo", "Release", "1", "0", "", "");
        client.SetPersistenceMode(true);
        client.Initialize();
        state.ResumeTiming();
        for (int i = 0; i < EventCount; ++i) {
            TWSAnalytics::LevelStartEvent ev;
            ev.LevelId = i;
            ev.LevelPattern = 3;
            client.PushEvent(ev);
        }
        benchmark::DoNotOptimize(client.QueuedRows().size());
        state.PauseTiming();
        // With the network forced off no row should leave the queue, so all 10,000 must still be
        // there; any other count fails the benchmark instead of giving a time.
        if (client.QueuedRows().size() != EventCount) state.SkipWithError("rows lost");
        state.ResumeTiming();
    }
    // Gives a rate per event: 3 iterations count as 30,000 items.
    state.SetItemsProcessed(state.iterations() * EventCount);
}
// Wall time is used because CPU time would leave out waiting on the disk.
BENCHMARK(BM_PushEventsWithPersistence)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveEventOnly(benchmark::State& state) {
    using namespace Tidewell;
    const std::string data = R"({"type":"level_start","stamp":"2026-01-01 00:00:00","level":1,"level_pattern":3,)"
                             R"("api_type":11,"api_uid":"0123456789abcdef0123456789abcdef","session_id":)"
                             R"("6f1c1e8e-4b7a-4c2e-9a55-0d2d7f1e9b11","version":"1.0.0","__id":"x"})";
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<BenchFolder>();
        Analytics::SQLiteEventsDataRepository repository(folder->path / "events.s3db");
        state.ResumeTiming();
        // The text repeats but each row gets a fresh key; making the GUID is inside the timed
        // part.
        for (int i = 0; i < EventCount; ++i) repository.SaveEvent({Engine::Guid::New().ToString(), data});
    }
    state.SetItemsProcessed(state.iterations() * EventCount);
}
BENCHMARK(BM_SaveEventOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
