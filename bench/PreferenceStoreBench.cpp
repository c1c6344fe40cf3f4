// One crash-safe write-through of a preference store the size of a grown profile (~100 KB): serialise the whole
// store, write the temporary file, fsync, rename, fsync the folder.
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"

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

}  // namespace
