// Firing a signal with four listeners: ours beside libsigc++ 3 and Boost.Signals2 in one program.
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <sigc++/sigc++.h>

#include "platform/inject/Container.h"
#include "platform/inject/Signal.h"

namespace {

struct Counter {
    long total = 0;
    void Add(int v) { total += v; }
};

class ScoreSignal : public Inject::Signal<int> {};

void OursFire(benchmark::State& state) {
    ScoreSignal signal;
    Counter counters[4];
    Engine::Connection connections[4];
    for (int i = 0; i < 4; ++i) connections[i] = signal.Subscribe(&counters[i], &Counter::Add);
    int v = 0;
    for (auto _ : state) {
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

}  // namespace
