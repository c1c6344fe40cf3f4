// Firing a signal with four listeners: ours beside libsigc++ 3 and Boost.Signals2 in one program. Then the
// container: a resolve through a scene, a firing that runs a guarded command, and a scene's container built,
// started and ended at about the size of the game scene's (signals declared, commands bound).
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <sigc++/sigc++.h>

#include <memory>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/inject/Container.h"
#include "platform/inject/Signal.h"

namespace {

// The same listener serves all three libraries, so the differences between them come from the
// dispatch and not from the work done.
struct Counter {
    long total = 0;
    void Add(int v) { total += v; }
};

class ScoreSignal : public Inject::Signal<int> {};

void OursFire(benchmark::State& state) {
    ScoreSignal signal;
    Counter counters[4];
    Engine::Connection connections[4];
    // Each listener is an object and a member function. The counters are held by address, so they
    // must stay in place while the signal can fire.
    for (int i = 0; i < 4; ++i) connections[i] = signal.Subscribe(&counters[i], &Counter::Add);
    int v = 0;
    for (auto _ : state) {
        // The argument changes with each firing (1, 2, 3 and so on), so a call can't be reduced to
        // a constant.
        signal.Fire(++v);
        benchmark::DoNotOptimize(counters[0].total);
    }
}
BENCHMARK(OursFire);

void SigcFire(benchmark::State& state) {
    sigc::signal<void(int)> signal;
    Counter counters[4];
    for (auto& counter : counters) signal.connect(sigc::mem_fun(counter, &Counter::Add));
    int v = 0;
    for (auto _ : state) {
        signal.emit(++v);
        benchmark::DoNotOptimize(counters[0].total);
    }
}
BENCHMARK(SigcFire);

void BoostSignals2Fire(benchmark::State& state) {
    boost::signals2::signal<void(int)> signal;
    Counter counters[4];
    // The capture refers to the array element, not to a copy, so the total read below is the one
    // the listener changes.
    for (auto& counter : counters) signal.connect([&counter](int v) { counter.Add(v); });
    int v = 0;
    for (auto _ : state) {
        signal(++v);
        benchmark::DoNotOptimize(counters[0].total);
    }
}
BENCHMARK(BoostSignals2Fire);

struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
struct Service : IService {
    int Value() const override { return 1; }
};

void ContainerResolve(benchmark::State& state) {
    // Declared before the scene container that is built on it, so it is destroyed after it. It is
    // also started first.
    Inject::Container project;
    project.Bind<IService, Service>();
    Inject::Container scene(project, "scene");
    project.Start();
    scene.Start();
    for (auto _ : state) {
        auto service = scene.Resolve<IService>();  // found in the parent
        benchmark::DoNotOptimize(service.get());
    }
}
BENCHMARK(ContainerResolve);

struct Tally {
    long total = 0;
};
struct PositiveGuard {
    // The benchmark fires from 1 upwards, so the guard approves and the timing covers both the
    // check and the command.
    bool Approve(int v) const { return v > 0; }
};
struct AddCommand {
    // The container supplies the tally by its type, which is why the benchmark binds an instance
    // of it before firing.
    INJECT(AddCommand(std::shared_ptr<Tally> tally)) : _tally(std::move(tally)) {}
    void Execute(int v) { _tally->total += v; }

private:
    std::shared_ptr<Tally> _tally;
};

void ContainerCommandFire(benchmark::State& state) {
    // Shared with the container, so the total read here is the one the commands add to.
    auto tally = std::make_shared<Tally>();
    Inject::Container project;
    project.BindInstance(tally);
    project.BindSignal<ScoreSignal>().ToCommand<AddCommand>().WithGuard<PositiveGuard>();
    project.Start();
    auto signal = project.Resolve<ScoreSignal>();
    int v = 0;
    for (auto _ : state) {
        signal->Fire(++v);
        benchmark::DoNotOptimize(tally->total);
    }
}
BENCHMARK(ContainerCommandFire);

// Each N makes a separate type, and a container tells signals apart by type.
template <int N>
class NumberedSignal : public Inject::Signal<int> {};
template <int N>
class NumberedCommand {
public:
    INJECT(NumberedCommand(std::shared_ptr<Tally> tally, Inject::Container& container))
        : _tally(std::move(tally)), _container(container) {}
    // Adding the result of Started() makes the command really use the container it was given.
    void Execute(int v) { _tally->total += v + static_cast<long>(_container.Started()); }

private:
    std::shared_ptr<Tally> _tally;
    Inject::Container& _container;
};

// The folds run over the whole sequence, first the declarations, then the bindings. With N from 0
// to 127, N % 32 sends commands 0, 32, 64 and 96 to signal 0, while signals 32 to 127 are declared
// but get no command.
template <int... N>
void BindScene(Inject::Container& scene, std::integer_sequence<int, N...>) {
    (scene.DeclareSignal<NumberedSignal<N>>(), ...);
    (scene.BindSignal<NumberedSignal<N % 32>>().template ToCommand<NumberedCommand<N>>(), ...);
}

// 128 signals declared, 128 commands bound to 32 of them, one signal fired (four commands made and run).
void ContainerSceneLife(benchmark::State& state) {
    auto tally = std::make_shared<Tally>();
    Inject::Container project;
    project.BindInstance(tally);
    project.Start();
    // The log level is shared by the whole program, so it is saved here and put back after the
    // loop for the benchmarks that follow.
    const auto level = Engine::Log::Level();
    Engine::Log::SetLevel(Engine::LogLevel::Warning);  // a start logs each of its steps
    for (auto _ : state) {
        // Made inside the loop, so construction, binding, start, firing and disposal are all part
        // of the measured time.
        Inject::Container scene(project, "scene");
        BindScene(scene, std::make_integer_sequence<int, 128>{});
        scene.Start();
        scene.Resolve<NumberedSignal<0>>()->Fire(1);
        scene.Dispose();
    }
    Engine::Log::SetLevel(level);
    benchmark::DoNotOptimize(tally->total);
}
BENCHMARK(ContainerSceneLife);

}  // namespace
