// One crash-safe write-through of a preference store the size of a grown profile (~100 KB): serialise the whole
// store, write the temporary file, fsync, rename, fsync the folder. And what a frame pays for 20 changes: 20 such
// writes when every change writes through, one at the frame's end when the store is tied to the frame loop.
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Runtime.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

struct StoreFolder {
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tidewell-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~StoreFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// A profile of ~90 KB plus the notification keys and a few dozen small values.
void FillStore(Engine::PreferenceStore& store) {
    Engine::PreferenceStore::Batch batch(store);
    std::string profile = "{\"Stats\":{";
    while (profile.size() < 90 * 1024) profile += "\"Attack\":{\"Value\":12.5,\"Level\":3,\"Price\":[100,200,400]},";
    profile += "\"End\":0}}";
    (void)store.SetString("user_state", profile);
    for (int i = 0; i < 60; ++i) (void)store.SetInt("purchased_item_" + std::to_string(i), i);
    std::vector<std::string> times(200, "2024-06-01 19:00:00");
    (void)store.SetStringArray("retantion_notif_times", times);
}

void BM_SetStringIn100KbStore(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    StoreFolder folder;
    Engine::PreferenceStore store(folder.path / Engine::PreferenceStore::DefaultFileName);
    FillStore(store);
    int n = 0;
    for (auto _ : state) {
        auto status = store.SetString("locale", n++ % 2 ? "ru" : "en");
        if (!status) state.SkipWithError(status.Error().c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(store.File()));
}
BENCHMARK(BM_SetStringIn100KbStore)->Unit(benchmark::kMillisecond);

// The same change inside a batch: the cost of the in-memory part alone, for comparison.
void BM_SetStringInBatch(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    StoreFolder folder;
    Engine::PreferenceStore store(folder.path / Engine::PreferenceStore::DefaultFileName);
    FillStore(store);
    Engine::PreferenceStore::Batch batch(store);
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.SetString("locale", n++ % 2 ? "ru" : "en"));
}
BENCHMARK(BM_SetStringInBatch)->Unit(benchmark::kMicrosecond);

constexpr int ChangesPerFrame = 20;

void BM_TwentyChangesWrittenThrough(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    StoreFolder folder;
    Engine::PreferenceStore store(folder.path / Engine::PreferenceStore::DefaultFileName);
    FillStore(store);
    int n = 0;
    for (auto _ : state)
        for (int i = 0; i < ChangesPerFrame; ++i) benchmark::DoNotOptimize(store.SetInt("moves", n++));
}
BENCHMARK(BM_TwentyChangesWrittenThrough)->Unit(benchmark::kMillisecond);

// The same changes in one frame of an empty runtime whose store writes at the frame's end.
void BM_TwentyChangesInOneFrame(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    StoreFolder folder;
    Engine::Runtime runtime(Engine::TimingMode::Virtual);
    Engine::PreferenceStore store(folder.path / Engine::PreferenceStore::DefaultFileName);
    FillStore(store);
    store.WriteAtFrameEnds(runtime);
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < ChangesPerFrame; ++i) benchmark::DoNotOptimize(store.SetInt("moves", n++));
        runtime.Step();
    }
    if (store.HasUnsavedChanges()) state.SkipWithError("the frame did not write the store");
}
BENCHMARK(BM_TwentyChangesInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
