/*
 * Drives the engine's frame loop through its public calls and checks phase order, virtual and real
 * timing, posted work, pause notices, quitting and shutdown. Components, routines, pumps and hooks
 * append strings to a shared journal, which a test compares with the expected sequence after
 * stepping the runtime. A second Runtime cannot be built while one is alive, so each test builds
 * its own and lets it end before the next starts. Whatever the runtime may still write to while
 * shutting down has to be declared before it.
 */
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using Journal = std::vector<std::string>;

// Holds the journal by reference, so the journal must outlive the component. Awake, OnEnable and
// Start are not overridden, which is why the expected journals show no start-up entries.
class PhaseRecorder : public Component {
public:
    explicit PhaseRecorder(Journal& journal) : _journal(journal) {}

protected:
    void FixedUpdate() override { _journal.push_back("FixedUpdate"); }
    void Update() override { _journal.push_back("Update"); }
    void LateUpdate() override { _journal.push_back("LateUpdate"); }
    void OnDestroy() override { _journal.push_back("OnDestroy"); }
    void OnApplicationPause(bool paused) override { _journal.push_back(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { _journal.push_back("Quit"); }

private:
    Journal& _journal;
};

// Waits before it writes, so an entry marks the moment the awaited phase resumes the routine. The
// text and the wait are taken by value because the coroutine runs on after the call returns; the
// journal is only referenced. The loop has no exit, so the routine lasts until something outside
// ends it.
Routine Note(Journal& journal, std::string text, auto wait) {
    for (;;) {
        co_await wait;
        journal.push_back(text);
    }
}

TEST(Runtime, FrameRunsItsPhasesInOrder) {
    Journal journal;  // outlives the runtime: its shutdown still calls hooks
    Runtime runtime;
    Node& node = runtime.Scenes().PersistentScene().CreateNode("Phases");
    node.AddComponent<PhaseRecorder>(journal);
    RoutineHost host;
    host.StartRoutine(Note(journal, "routine", WaitFrame{}));
    host.StartRoutine(Note(journal, "after fixed step", WaitFixedStep{}));
    host.StartRoutine(Note(journal, "end of frame", WaitEndOfFrame{}));
    Connection pump = runtime.AddPump([&] { journal.push_back("pump"); });
    Connection render = runtime.AddRenderHook([&] { journal.push_back("render"); });
    Connection frameEnd = runtime.AddFrameEndHook([&] { journal.push_back("frame end"); });
    // The first frame gets the node and the routines going, and its entries are thrown away so
    // that the comparison covers a single steady frame.
    runtime.Step();
    journal.clear();

    runtime.Post([&] { journal.push_back("posted"); });
    runtime.SetPaused(true);
    // Destruction is deferred: the node still gets its pause notice and its three update phases in
    // the coming frame, and OnDestroy comes only after the end-of-frame routines. The pause does
    // not hold back those phases either.
    Destroy(node);
    runtime.Step();  // frame 2 holds one fixed step
    EXPECT_EQ(journal, (Journal{"pump", "posted", "Pause", "FixedUpdate", "after fixed step", "Update", "routine",
                                "LateUpdate", "render", "end of frame", "OnDestroy", "frame end"}));
}

TEST(Runtime, VirtualTimeAdvancesExactlyAFrameAtATime) {
    Runtime runtime;
    EXPECT_EQ(runtime.Mode(), TimingMode::Virtual);
    runtime.RunFrames(30);
    Time::SetTimeScale(0.5);
    // A virtual frame is 1/60 s. The first 30 frames add 0.5 s to both clocks; these 30 add 0.5 s
    // of real time but only 0.25 s of scaled time, hence 1.0 and 0.75 below.
    runtime.RunFrames(30);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.75, 1e-9);
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 120, 1e-12);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 60, 1e-12);

    Time::SetTimeScale(0);
    runtime.RunFor(2);  // unscaled: runs even with the game clock stopped
    // Two unscaled seconds at 60 frames each add 120 to the earlier 60.
    EXPECT_EQ(Time::FrameCount(), 180);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.75, 1e-9);

    Time::SetTargetFrameRate(30);
    Time::SetTimeScale(1);
    // At the new target of 30 a virtual frame lasts 1/30 s, so one second adds 30 frames to 180.
    runtime.RunFor(1);
    EXPECT_EQ(Time::FrameCount(), 210);
}

TEST(Runtime, TimeScaleRefusesNegativeValues) {
    Runtime runtime;
    LogCapture capture(LogLevel::Error);
    Log::SetConsole(false);
    Time::SetTimeScale(2);
    // The refused value leaves the previous scale of 2 in place and reports through the log
    // instead of throwing.
    Time::SetTimeScale(-1);
    Log::SetConsole(true);
    EXPECT_EQ(Time::TimeScale(), 2);
    EXPECT_TRUE(capture.Contains("Time scale -1 is out of range"));
}

TEST(Runtime, RealTimePacesAndClampsTheScaledDelta) {
    Runtime runtime(TimingMode::Real);
    Time::SetTargetFrameRate(100);
    runtime.RunFrames(4);
    // Only lower bounds are checked on real time, since a loaded machine can make a frame longer
    // but not shorter. The 0.0095 leaves half a millisecond of slack per paced frame, giving
    // 0.0385 s in total.
    EXPECT_GE(Time::RealtimeSinceStartup(), 0.01 + 3 * 0.0095);  // first frame nominal, then paced
    bool hitch = true;
    Connection pump = runtime.AddPump([&] {
        if (std::exchange(hitch, false)) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    });
    // The pump sleeps inside this frame, after its delta has been taken, so the 150 ms only show
    // up in the delta of the following frame. There the unscaled delta keeps the full length while
    // the scaled one is cut to 0.1 s.
    runtime.Step();
    runtime.Step();  // measures the hitch
    EXPECT_GE(Time::UnscaledDeltaTime(), 0.15);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.1);
}

TEST(Runtime, PostedWorkFromOtherThreadsRunsOnTheMainThread) {
    Runtime runtime;
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> ranElsewhere{0};
    // A plain int is enough because the posted callbacks run on the stepping thread; the worker
    // threads only queue them.
    int ran = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                runtime.Post([&] {
                    ++ran;
                    if (std::this_thread::get_id() != mainThread) ++ranElsewhere;
                });
            }
        });
    }
    for (auto& worker : workers) worker.join();
    // Posting queues without running anything, even once the workers are done. The single step
    // below then drains the whole queue, 4 threads times 100 posts.
    EXPECT_EQ(ran, 0);
    runtime.Step();
    EXPECT_EQ(ran, 400);
    EXPECT_EQ(ranElsewhere, 0);
}

TEST(Runtime, PauseNoticesArriveInOrderBetweenFrames) {
    Journal journal;  // outlives the runtime: its shutdown still calls hooks
    Runtime runtime;
    runtime.Scenes().PersistentScene().CreateNode("App").AddComponent<PhaseRecorder>(journal);
    runtime.SetPaused(true);
    runtime.SetPaused(true);  // no change, no notice
    runtime.SetPaused(false);
    EXPECT_TRUE(journal.empty());
    runtime.Step();
    // Both notices are delivered, although the runtime is no longer paused when the step begins:
    // changes are queued, not merged into the final state. No FixedUpdate appears because the
    // first frame holds no fixed step.
    EXPECT_EQ(journal, (Journal{"Pause", "Resume", "Update", "LateUpdate"}));
}

TEST(Runtime, RunUntilQuitAndPumpConnections) {
    Runtime runtime;
    int pumped = 0;
    Connection pump = runtime.AddPump([&] {
        if (++pumped == 5) runtime.Quit();
    });
    runtime.Run();
    EXPECT_EQ(pumped, 5);
    // The runtime has quit but still exists, and that alone blocks a second one.
    EXPECT_THROW(Runtime second, std::logic_error);

    pump.Disconnect();
    // Stepping still works after a quit. Five frames have run, so the condition holds after three
    // more, well within the limit of 10; the next call uses up its limit of 3 and returns false,
    // ending at frame 11.
    EXPECT_TRUE(runtime.RunUntil([&] { return Time::FrameCount() == 8; }, 10));
    EXPECT_FALSE(runtime.RunUntil([] { return false; }, 3));
    EXPECT_EQ(pumped, 5);
    EXPECT_EQ(Time::FrameCount(), 11);
}

TEST(Runtime, StepInsideAFrameIsAProgrammingError) {
    Runtime runtime;
    bool threw = false;
    Connection pump = runtime.AddPump([&] {
        // The exception is caught inside the pump, so the outer frame carries on to its end and
        // the runtime is no longer in a frame afterwards.
        try {
            runtime.Step();
        } catch (const std::logic_error&) {
            threw = true;
        }
    });
    runtime.Step();
    EXPECT_TRUE(threw);
    EXPECT_FALSE(runtime.InFrame());
}

TEST(Runtime, ShutdownEndsObjectsAndRoutines) {
    Journal journal;
    // Declared outside the runtime's scope, so the routine must be ended by the runtime's shutdown
    // and not by the host's own destructor.
    RoutineHost host;
    bool routineFreed = false;
    {
        Runtime runtime;
        runtime.Scenes().RegisterScene(
            "Lobby", [&](Scene& scene) { scene.CreateNode("View").AddComponent<PhaseRecorder>(journal); });
        runtime.Scenes().LoadSceneAdditive("Lobby");
        runtime.Step();
        struct Guard {
            bool* flag;
            ~Guard() { *flag = true; }
        };
        // The flag is passed as a parameter, not captured: the lambda object dies at the end of
        // this statement, while parameters live on in the coroutine. Guard's destructor runs when
        // the suspended coroutine is destroyed, long before its 100 seconds are up.
        host.StartRoutine([](bool& freed) -> Routine {
            Guard guard{&freed};
            co_await WaitSeconds{100};
        }(routineFreed));
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"Quit", "OnDestroy"}));
    EXPECT_TRUE(routineFreed);
    EXPECT_EQ(host.RoutineCount(), 0u);
    EXPECT_EQ(Runtime::Current(), nullptr);
}

}  // namespace
}  // namespace Engine
