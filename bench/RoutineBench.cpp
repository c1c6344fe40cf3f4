// One frame of the engine with 10,000 live routines, each waiting a frame in a loop: the routine
// phase's cost per frame. Peers: an empty frame, and 10,000 components updated each frame.
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int Count = 10000;

// The coroutine keeps a reference, so the counter must stay alive for as long as routines are
// resumed. The loop has no exit: a routine never finishes by itself, which holds the load steady.
Engine::Routine EveryFrame(std::int64_t& counter) {
    for (;;) {
        co_await Engine::WaitFrame{};
        // Counting comes after the wait, so merely starting a routine adds nothing.
        ++counter;
    }
}

class Ticker final : public Engine::Component {
public:
    explicit Ticker(std::int64_t& counter) : _counter(counter) {}

protected:
    void Update() override { ++_counter; }

private:
    std::int64_t& _counter;
};

void StepTenThousandRoutines(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::RoutineHost host;
    std::int64_t counter = 0;
    for (int i = 0; i < Count; ++i) host.StartRoutine(EveryFrame(counter));
    for (auto _ : state) runtime.Step();
    benchmark::DoNotOptimize(counter);
    // One item is one routine's turn in one frame: 100 iterations report 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(StepTenThousandRoutines)->Unit(benchmark::kMicrosecond);

// With no routines or nodes added, this is the floor to subtract from the two loaded frames.
void StepEmptyFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    for (auto _ : state) runtime.Step();
}
BENCHMARK(StepEmptyFrame)->Unit(benchmark::kMicrosecond);

void StepTenThousandComponentUpdates(benchmark::State& state) {
    // Declared before the runtime, so it is destroyed after the scene's components that refer to
    // it.
    std::int64_t counter = 0;
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.Scenes().PersistentScene();
    for (int i = 0; i < Count; ++i) scene.CreateNode("Ticker").AddComponent<Ticker>(counter);
    // An untimed step first, so anything done once for new components stays out of the measured
    // frames.
    runtime.Step();
    for (auto _ : state) runtime.Step();
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(StepTenThousandComponentUpdates)->Unit(benchmark::kMicrosecond);

}  // namespace
