/*
 * Drives the routine runner and its wait objects on a virtual clock, so waits of whole seconds
 * finish at once and frame counts are exact. The fixture gives each test a fresh runtime and a
 * runner on a persistent-scene node. Timers and coroutines advance only when a test steps the
 * runtime. Waits are released by signals or events raised by hand, and asking KeepWaiting directly
 * needs no frame, because the wait records a firing at the moment it happens.
 */
#include "core/RoutineRunner/RoutineRunner.h"

#include <gtest/gtest.h>

#include "core/RoutineRunner/WaitForAnimationEventsChain.h"
#include "core/RoutineRunner/WaitForEvent.h"
#include "core/RoutineRunner/WaitForOneOfSignals.h"
#include "core/RoutineRunner/WaitForSignal.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inject/Signal.h"

namespace Tidewell::RoutineRunner {
namespace {

class ASignal : public Inject::Signal<int> {};
class BSignal : public Inject::Signal<> {};

struct RunnerFixture : ::testing::Test {
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::unique_ptr<RoutineRunner> runner;
    void SetUp() override {
        Engine::Time::SetTargetFrameRate(100);  // 0.01 s a frame
        auto& root = runtime.Scenes().PersistentScene().CreateNode("Project");
        runner = std::make_unique<RoutineRunner>(root.AddComponent<RoutineRunnerBehaviour>());
        runtime.Step();
    }
    // The runner is dropped here, while the runtime that holds its behaviour's node still exists.
    void TearDown() override { runner.reset(); }
};

TEST_F(RunnerFixture, IntervalWaitsAFullIntervalFirstAndStandsStillAtTimeScaleZero) {
    int calls = 0;
    runner->SetInterval(1.0f, [&] { ++calls; });
    runtime.RunFor(0.9);
    EXPECT_EQ(calls, 0);
    runtime.RunFor(0.1);
    EXPECT_EQ(calls, 1);
    // Scaled time drives the interval: five seconds at scale 0 add nothing, and the two seconds
    // that follow at scale 1 bring the count from 1 to 3.
    Engine::Time::SetTimeScale(0);
    runtime.RunFor(5);
    EXPECT_EQ(calls, 1);
    Engine::Time::SetTimeScale(1);
    runtime.RunFor(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(RunnerFixture, StopAllRoutinesCancelsPendingTimeoutsAndStoppedHandlesAreHarmless) {
    int fired = 0;
    auto handle = runner->SetTimeout(0.5f, [&] { ++fired; });
    runner->SetTimeout(0.5f, [&] { ++fired; });
    runner->StopRoutine(handle);
    runner->StopRoutine(handle);  // not running any more: nothing happens
    // After 0.2 s the second timeout still has 0.3 s to go, so only StopAllRoutines can keep it
    // from firing.
    runtime.RunFor(0.2);
    runner->StopAllRoutines();
    runtime.RunFor(1);
    EXPECT_EQ(fired, 0);
    runner->SetTimeout(0.1f, [&] { ++fired; });
    runtime.RunFor(0.2);
    EXPECT_EQ(fired, 1);
}

// The counter is held by reference across the suspension, so the caller's variable must outlive
// the routine.
Engine::Routine Failing(int& steps) {
    ++steps;
    co_await Engine::WaitFrame{};
    throw std::runtime_error("broken routine");
}

TEST_F(RunnerFixture, AnExceptionEndsOnlyThatRoutine) {
    int steps = 0, ticks = 0;
    runner->StartRoutine(Failing(steps));
    runner->SetInterval(0.01f, [&] { ++ticks; });
    EXPECT_EQ(steps, 1);  // the first step ran inside the start call
    // The throw comes when the routine resumes after its first wait; the interval, due every 0.01
    // s frame, must keep ticking through the rest.
    runtime.RunFrames(5);
    EXPECT_GE(ticks, 4);
}

Engine::Routine WaitThen(Engine::IWait& wait, int& resumed) {
    co_await wait;
    ++resumed;
}

TEST_F(RunnerFixture, WaitForSignalCountsOnlyFiringsAfterItWasMade) {
    ASignal signal;
    signal.Fire(1);
    // Made after Fire(1), so that firing must not release it; Fire(2) does.
    WaitForSignal wait(signal);
    int resumed = 0;
    runner->StartRoutine(WaitThen(wait, resumed));
    runtime.RunFrames(3);
    EXPECT_EQ(resumed, 0);
    signal.Fire(2);
    runtime.RunFrames(1);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(signal.ListenerCount(), 0u);  // it stopped listening
    wait.Reset();
    EXPECT_TRUE(wait.KeepWaiting());  // reset does not listen again
    signal.Fire(3);
    EXPECT_TRUE(wait.KeepWaiting());
}

TEST_F(RunnerFixture, WaitForOneOfSignalsIsReleasedByTheFirstAndLeavesTheOther) {
    ASignal a;
    BSignal b;
    WaitForOneOfSignals wait({&a, &b});
    EXPECT_EQ(a.ListenerCount() + b.ListenerCount(), 2u);
    b.Fire();
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_EQ(a.ListenerCount() + b.ListenerCount(), 0u);
}

TEST_F(RunnerFixture, WaitForEventUnsubscribesWhenRaised) {
    Engine::Event<> event;
    WaitForEvent wait(event);
    EXPECT_EQ(event.Count(), 1u);
    event.Raise();
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_EQ(event.Count(), 0u);
}

Skeleton::EventData Named(const char* name) {
    Skeleton::EventData data;
    data.Name = name;
    return data;
}

// The event stores a pointer to data, so pass a named EventData that outlives the event; a
// temporary would leave the pointer dangling.
Skeleton::AnimationEvent At(const Skeleton::EventData& data, float time) {
    Skeleton::AnimationEvent event;
    event.Data = &data;
    event.Time = time;
    return event;
}

TEST_F(RunnerFixture, AnimationEventsChainReleasesOneWaitPerEventAndKeepsEarlyOnes) {
    Skeleton::AnimationState state;
    const Skeleton::EventData spawn = Named("boosters_spawn"), other = Named("step");
    WaitForAnimationEventsChain byName(state, "boosters_spawn");
    WaitForAnimationEventsChain byDefinition(state, spawn);
    state.EventRaised.Raise(At(spawn, 0.1f));
    state.EventRaised.Raise(At(other, 0.2f));
    state.EventRaised.Raise(At(spawn, 0.3f));
    // Each KeepWaiting that returns false uses up one stored event: two spawns release two waits
    // and the third call waits again. byDefinition keeps its own count, still 2.
    EXPECT_FALSE(byName.KeepWaiting());
    EXPECT_FALSE(byName.KeepWaiting());
    EXPECT_TRUE(byName.KeepWaiting());
    EXPECT_EQ(byDefinition.Count(), 2);
    Skeleton::AnimationState next;
    byDefinition.NowWaitFor(next, other);
    EXPECT_EQ(byDefinition.Count(), 0);
    state.EventRaised.Raise(At(other, 0.4f));  // the old state no longer counts
    EXPECT_TRUE(byDefinition.KeepWaiting());
    next.EventRaised.Raise(At(other, 0.5f));
    EXPECT_FALSE(byDefinition.KeepWaiting());
}

}  // namespace
}  // namespace Tidewell::RoutineRunner
