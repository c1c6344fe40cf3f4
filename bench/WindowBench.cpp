// Making a window as the window factory does, from the shipped layouts (config/Layouts/Windows): the
// confirm window (the frame placed from another file, overrides, a layout group, 14 nodes) and the info
// window (the largest, 21 nodes, with its step list), from the file (read, parsed and expanded each time)
// and from the template the loader keeps after the first push; beside them a copy of a live window, the
// other way a game engine makes one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectRegistry.h"
#include "tests/support/UiHarness.h"

namespace {

// The shipped config folder, beside this file's folder.
std::filesystem::path ConfigFolder() { return std::filesystem::path(__FILE__).parent_path().parent_path() / "config"; }

enum class Source { File, Template, Copy };

void MakeWindow(benchmark::State& state, const char* layout, Source source) {
    Engine::Log::SetConsole(false);
    UI::UiHarness ui(ConfigFolder());
    UI::LayoutResult original = ui.Loader().Instantiate(layout, ui.Root());
    if (!original) {
        state.SkipWithError(original.Error().c_str());
        return;
    }
    original.Root()->SetActive(false);
    for (auto _ : state) {
        if (source == Source::File) ui.Loader().ClearCache();
        UI::LayoutResult made = source == Source::Copy ? ui.Loader().Copy(*original.Root(), &ui.Root())
                                                       : ui.Loader().Instantiate(layout, ui.Root());
        if (!made) {
            state.SkipWithError(made.Error().c_str());
            break;
        }
        state.PauseTiming();
        ui.GetRuntime().Objects().DestroyNow({made.Root()});
        state.ResumeTiming();
    }
}

void BM_ConfirmWindowFromFile(benchmark::State& state) {
    MakeWindow(state, "Layouts/Windows/ConfirmWindow", Source::File);
}
BENCHMARK(BM_ConfirmWindowFromFile)->Unit(benchmark::kMicrosecond);

void BM_ConfirmWindowFromTemplate(benchmark::State& state) {
    MakeWindow(state, "Layouts/Windows/ConfirmWindow", Source::Template);
}
BENCHMARK(BM_ConfirmWindowFromTemplate)->Unit(benchmark::kMicrosecond);

void BM_ConfirmWindowCopy(benchmark::State& state) { MakeWindow(state, "Layouts/Windows/ConfirmWindow", Source::Copy); }
BENCHMARK(BM_ConfirmWindowCopy)->Unit(benchmark::kMicrosecond);

void BM_InfoWindowFromFile(benchmark::State& state) { MakeWindow(state, "Layouts/Windows/InfoWindow", Source::File); }
BENCHMARK(BM_InfoWindowFromFile)->Unit(benchmark::kMicrosecond);

void BM_InfoWindowFromTemplate(benchmark::State& state) {
    MakeWindow(state, "Layouts/Windows/InfoWindow", Source::Template);
}
BENCHMARK(BM_InfoWindowFromTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
