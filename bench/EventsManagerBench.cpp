// The events manager's per-frame cost with ten active events, one per type key, at 60 frames a second: most
// frames only add their time, every second a check walks the active events, every 60th check also walks them
// all with their version bounds. Beside it, one full check alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "events/Kinds/UnlimitedMadnessEvent.h"
#include "events/Manager/EventsManager.h"
#include "events/Manager/GameEventFactory.h"
#include "events/Manager/LocalEventsRepository.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Runtime.h"
#include "platform/inject/Container.h"
#include "tests/core/ProfileClock.h"
#include "tests/support/TempFolder.h"

namespace {

// The clock bound below and the manifest's start and finish times are both taken from this one
// value, in seconds, so the events run at the bench's own time whatever the machine's date is.
constexpr int Now = 1'799'539'200;
constexpr int EventCount = 10;

// The manifest as the backend would give it: ten events of ten kinds, all running now, with version bounds.
class BenchManifest final : public Tidewell::Events::IEventsManifestLoader {
public:
    // Hands back a task that is already completed, so the load itself waits on no file or network.
    Engine::Task<std::optional<Tidewell::Events::EventsManifest>> Load() override {
        Tidewell::Events::EventsManifest manifest;
        for (int i = 0; i < EventCount; ++i) {
            Tidewell::Events::GameEventPrototype prototype;
            prototype.Id = 100 + i;
            // These keys, kind_0 to kind_9, must match the ones registered in Bench, since both
            // loops build them from the same index and EventCount.
            prototype.Type = "kind_" + std::to_string(i);
            prototype.MinVersion = "1.0";
            prototype.MaxVersion = "9.9.9";
            prototype.StartTime = Now - 3600;
            prototype.FinishTime = Now + 86'400;
            manifest.Events.push_back(prototype);
        }
        return Engine::Task<std::optional<Tidewell::Events::EventsManifest>>::FromResult(manifest);
    }
};

// Members are destroyed in reverse order, so the folder goes last, after the container whose
// preference store has its file inside it. The destructor's body disposes the container while
// every member is still alive.
struct Bench {
    Bench() {
        Engine::Log::SetConsole(false);
        auto types = std::make_shared<Tidewell::Events::GameEventTypes>();
        for (int i = 0; i < EventCount; ++i)
            types->Register<Tidewell::Events::UnlimitedMadnessEvent>("kind_" + std::to_string(i));
        container.BindInstance(types);
        container.BindInstance(std::make_shared<Engine::PreferenceStore>(folder.Path() / "prefs.json"));
        container.BindInstance(std::make_shared<Engine::Device>(folder.Path(), "1.4.2", "com.tidewell.game"));
        container.BindInstance(std::make_shared<Tidewell::ApplicationSettings>());
        container.BindInstanceAs<Tidewell::IRealTime>(std::make_shared<Tidewell::Testing::ProfileClock>(Now));
        container.Bind<Tidewell::Player>();
        container.Bind<Tidewell::Events::GameEventFactory>();
        container.BindInterfacesTo<Tidewell::Events::EventsManager, Tidewell::Events::IEventsManager>();
        container.Bind<Tidewell::Events::IEventsManifestLoader, BenchManifest>();
        container.Bind<Tidewell::Events::IEventsRepository, Tidewell::Events::LocalEventsRepository>();
        container.Start();
        // The static cast is not checked at run time; it holds because the binding above names
        // EventsManager as the implementation of the interface.
        manager = std::static_pointer_cast<Tidewell::Events::EventsManager>(
            container.Resolve<Tidewell::Events::IEventsManager>());
        manager->Initialize();
        // Loading is driven by stepping the runtime: the loop ends as soon as the manager reports
        // it has loaded, and after ten steps at the latest.
        for (int i = 0; i < 10 && !manager->Loaded(); ++i) runtime.Step();
    }
    ~Bench() { container.Dispose(); }

    TestKit::TempFolder folder{"events-bench"};
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    Inject::Container container;
    std::shared_ptr<Tidewell::Events::EventsManager> manager;
};

void EventsManagerFrame(benchmark::State& state) {
    Bench bench;
    // A wrong count would time a manager with less work to do, so the case is reported as an error
    // and its loop does not run.
    if (bench.manager->GetAllActualEvents().size() != EventCount) state.SkipWithError("the events did not start");
    for (auto _ : state) {
        (void)_;
        // At this step about 60 iterations make one check and about 3600 make one full check, so
        // the reported time is an average over cheap and costly frames.
        bench.manager->Advance(1.0f / 60.0f);
    }
    state.counters["active"] = static_cast<double>(bench.manager->GetAllActualEvents().size());
}
BENCHMARK(EventsManagerFrame);

void EventsManagerFullCheck(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        (void)_;
        // Called directly, without adding any time.
        bench.manager->ActualizeEvents();
    }
}
BENCHMARK(EventsManagerFullCheck);

}  // namespace
