/*
 * Runs coroutines through a frame loop and checks when each one resumes, stops and is freed. A
 * host starts a routine, which runs at once up to its first wait; stepping the runtime then
 * resumes it when that wait is over. Most tests append to a shared journal, so its order shows how
 * routines, nested children and their starter interleave. Others count resumes, or use flags set
 * by destructors to see when a coroutine frame is destroyed. References passed to a routine live
 * in its frame, so what they refer to must outlast it.
 */
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Journal = std::vector<std::string>;

class RoutineTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the host goes first and the journal last, so
    // routines left running do not outlive the journal they refer to.
    Journal journal;
    Runtime runtime;
    RoutineHost host;
};

// The name is taken by value because the coroutine frame outlives the call, while the journal
// stays a reference. With count 0 there is no wait, and the routine ends inside StartRoutine.
Routine Steps(Journal& journal, std::string name, int count) {
    for (int i = 1; i <= count; ++i) {
        journal.push_back(name + std::to_string(i));
        co_await WaitFrame{};
    }
    journal.push_back(name + ".end");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepAFrame) {
    RoutineHandle handle = host.StartRoutine(Steps(journal, "a", 2));
    EXPECT_EQ(journal, (Journal{"a1"}));
    EXPECT_TRUE(host.IsRunning(handle));
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"a1", "a2"}));
    // Two waits need two frames: the second resume leaves the loop, writes the end mark and
    // removes the routine from the host.
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"a1", "a2", "a.end"}));
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_EQ(host.RoutineCount(), 0u);
    host.StopRoutine(handle);  // ended: nothing happens
}

// One row of the table for YieldTest. It stores a factory rather than a routine, since the routine
// needs the counter that exists only once the test runs.
struct YieldCase {
    const char* name;
    std::function<Routine(int&)> make;
    double timeScale;
    int expectedResumes;  // in 60 frames of 1/60 s
};

// Has no end of its own. The wait is a parameter held in the frame, and the same object is awaited
// again on each turn.
template <class Wait>
Routine RepeatWait(Wait wait, int& resumes) {
    for (;;) {
        co_await wait;
        ++resumes;
    }
}

template <class Wait>
std::function<Routine(int&)> Repeating(Wait wait) {
    // This lambda is no coroutine itself; it passes its captured wait on to RepeatWait, whose
    // frame keeps a copy, so the routine does not depend on the closure.
    return [wait](int& resumes) { return RepeatWait(wait, resumes); };
}

class YieldTest : public ::testing::TestWithParam<YieldCase> {};

TEST_P(YieldTest, ResumesAsOftenAsItsClockAllows) {
    const YieldCase& yield = GetParam();
    Runtime runtime;
    RoutineHost host;
    // Set before the start so that the first wait is already measured at this scale.
    Time::SetTimeScale(yield.timeScale);
    int resumes = 0;
    host.StartRoutine(yield.make(resumes));
    runtime.RunFrames(60);
    EXPECT_EQ(resumes, yield.expectedResumes);
}

// The 60 frames make one real second. At scale 2 that is two game seconds, so a wait of 0.5 ends 4
// times, while the real-time wait still ends twice. Fixed steps come 50 to a game second; at scale
// 2 that makes 100 resumes in 60 frames, so one frame can resume a routine more than once. A wait
// of zero seconds still gives up the frame, otherwise the endless loop would not return.
INSTANTIATE_TEST_SUITE_P(Waits, YieldTest,
                         ::testing::Values(YieldCase{"Frame", Repeating(WaitFrame{}), 1, 60},
                                           YieldCase{"FrameAtScaleZero", Repeating(WaitFrame{}), 0, 60},
                                           YieldCase{"Seconds", Repeating(WaitSeconds{0.5}), 1, 2},
                                           YieldCase{"SecondsAtScaleZero", Repeating(WaitSeconds{0.5}), 0, 0},
                                           YieldCase{"SecondsAtScaleTwo", Repeating(WaitSeconds{0.5}), 2, 4},
                                           YieldCase{"RealSeconds", Repeating(WaitRealSeconds{0.5}), 1, 2},
                                           YieldCase{"RealSecondsAtScaleZero", Repeating(WaitRealSeconds{0.5}), 0, 2},
                                           YieldCase{"RealSecondsAtScaleTwo", Repeating(WaitRealSeconds{0.5}), 2, 2},
                                           YieldCase{"FixedStep", Repeating(WaitFixedStep{}), 1, 50},
                                           YieldCase{"FixedStepAtScaleZero", Repeating(WaitFixedStep{}), 0, 0},
                                           YieldCase{"FixedStepAtScaleTwo", Repeating(WaitFixedStep{}), 2, 100},
                                           YieldCase{"EndOfFrame", Repeating(WaitEndOfFrame{}), 1, 60},
                                           YieldCase{"ZeroSecondsIsAFrame", Repeating(WaitSeconds{0}), 1, 60}),
                         [](const ::testing::TestParamInfo<YieldCase>& test) { return std::string(test.param.name); });

TEST_F(RoutineTest, WaitUntilAndWaitWhileArePolledInTheRoutinePhase) {
    bool open = false;
    int polls = 0;
    auto gate = [](Journal& log, bool& flag, int& count) -> Routine {
        // The predicate captures the coroutine's own parameters by reference, which stay valid
        // because the frame is suspended, not destroyed, while it waits.
        co_await WaitUntil{[&] {
            ++count;
            return flag;
        }};
        log.push_back("until");
        co_await WaitWhile{[&] { return flag; }};
        log.push_back("while");
    };
    host.StartRoutine(gate(journal, open, polls));
    EXPECT_EQ(polls, 0);  // never asked inside the yield
    runtime.RunFrames(3);
    EXPECT_EQ(polls, 3);
    open = true;
    // The fourth poll sees the open flag. The routine then reaches WaitWhile, which holds it until
    // the flag is cleared.
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"until"}));
    open = false;
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"until", "while"}));
}

// A custom wait that ends on the poll that brings its counter to zero: with 3 frames, two polls
// keep waiting and the third lets go. The optional flag reports destruction, and polls lets a test
// count how often it was asked.
class CountdownWait final : public IWait {
public:
    CountdownWait(int frames, bool* destroyed = nullptr) : _left(frames), _destroyed(destroyed) {}
    ~CountdownWait() override {
        if (_destroyed != nullptr) *_destroyed = true;
    }
    bool KeepWaiting() override {
        ++polls;
        return --_left > 0;
    }
    // Leaves the counter at zero, so the next poll ends the wait.
    void Reset() override { _left = 0; }
    int polls = 0;

private:
    int _left;
    bool* _destroyed;
};

TEST_F(RoutineTest, CustomWaitsByReferenceAndOwned) {
    CountdownWait shared(3);
    bool ownedDestroyed = false;
    auto routine = [](Journal& log, CountdownWait& byReference, bool& destroyed) -> Routine {
        // Awaiting an lvalue uses the caller's object itself, which is why the test can read
        // shared.polls afterwards; it must live until the wait ends.
        co_await byReference;
        log.push_back("reference");
        // Here the wait is handed over with its ownership, and the flag shows that it is destroyed
        // by the time the routine has gone on.
        co_await std::make_unique<CountdownWait>(2, &destroyed);
        log.push_back("owned");
    };
    host.StartRoutine(routine(journal, shared, ownedDestroyed));
    runtime.RunFrames(3);
    EXPECT_EQ(shared.polls, 3);  // once a frame
    EXPECT_EQ(journal, (Journal{"reference"}));
    // The owned wait is first polled in the frame after the one that ended the first wait, so its
    // 2 polls take frames 4 and 5.
    runtime.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"reference", "owned"}));
    EXPECT_TRUE(ownedDestroyed);
}

// When fail is set, the exception leaves after the first wait, so it is thrown during a later
// frame and not while the child is being started.
Routine Child(Journal& journal, bool fail) {
    journal.push_back("c1");
    co_await WaitFrame{};
    if (fail) throw std::runtime_error("child failed");
    journal.push_back("c2");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeItsParentGoesOn) {
    auto parent = [](Journal& log) -> Routine {
        log.push_back("p1");
        co_await Child(log, false);
        log.push_back("p2");
        // Awaits a named routine, where the first child was a temporary; both forms must work.
        Routine second = Child(log, true);
        try {
            // The child's exception comes out of the co_await in its parent, which can catch it
            // and carry on.
            co_await second;
        } catch (const std::runtime_error& e) {
            log.push_back(e.what());
        }
        log.push_back("p3");
    };
    host.StartRoutine(parent(journal));
    EXPECT_EQ(journal, (Journal{"p1", "c1"}));
    runtime.Step();
    // One frame does three things: the first child ends, the parent goes on, and the second child
    // runs to its first wait.
    EXPECT_EQ(journal, (Journal{"p1", "c1", "c2", "p2", "c1"}));
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"p1", "c1", "c2", "p2", "c1", "child failed", "p3"}));
    EXPECT_EQ(host.RoutineCount(), 0u);
}

// Ends without suspending, so a parent awaiting it can go on in the same step.
Routine Immediate(int& count) {
    ++count;
    co_return;
}

// The whole loop finishes inside StartRoutine without a frame. If each child's end resumed the
// parent through a nested call, 200000 of them would exhaust the stack.
TEST_F(RoutineTest, ManyNestedRoutinesThatEndAtOnceDoNotGrowTheStack) {
    int count = 0;
    auto loop = [](int& total) -> Routine {
        for (int i = 0; i < 200000; ++i) co_await Immediate(total);
    };
    host.StartRoutine(loop(count));
    EXPECT_EQ(count, 200000);
}

// Sets its flag on destruction. As a local in a coroutine it shows when the frame is destroyed,
// even if the body did not reach its end.
struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
};

Routine FrameChild(int& ended) {
    co_await WaitFrame{};
    ++ended;
}

// Unlike the loop above, each child suspends, so it is resumed by the scheduler and its end must
// continue the parent. One child ends per frame, and the parent starts the next in that same
// frame, hence 2000 in 2000 frames.
TEST_F(RoutineTest, ChildrenEndingFrameAfterFrameKeepTheStackFlat) {
    int ended = 0;
    auto loop = [](int& count) -> Routine {
        for (;;) co_await FrameChild(count);
    };
    host.StartRoutine(loop(ended));
    runtime.RunFrames(2000);
    EXPECT_EQ(ended, 2000);
}

Routine WaitingChild(bool& freed) {
    Guard guard{&freed};
    co_await WaitSeconds{10};
}

// The parent is suspended on the child, so stopping it must destroy both frames; each has its own
// guard to prove it.
Routine WaitingParent(bool& parentFreed, bool& childFreed, bool& resumed) {
    Guard guard{&parentFreed};
    co_await WaitingChild(childFreed);
    resumed = true;
}

TEST_F(RoutineTest, StoppingARoutineFreesTheChildItWaitsOn) {
    bool parentFreed = false;
    bool childFreed = false;
    bool resumed = false;
    RoutineHandle handle = host.StartRoutine(WaitingParent(parentFreed, childFreed, resumed));
    runtime.RunFrames(5);
    host.StopRoutine(handle);
    // Checked before another frame runs, so the frames must be freed within StopRoutine.
    EXPECT_TRUE(parentFreed);
    EXPECT_TRUE(childFreed);
    // Runs past the child's 10 seconds, so a routine still scheduled would have set resumed.
    runtime.RunFor(11);
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    LogCapture capture(LogLevel::Error);
    // The error is expected, so the console is silenced for these frames and switched back on
    // before the checks.
    Log::SetConsole(false);
    auto failing = [](Journal& log) -> Routine {
        co_await WaitFrame{};
        log.push_back("fails");
        throw std::runtime_error("Broken routine");
    };
    host.StartRoutine(failing(journal));
    host.StartRoutine(Steps(journal, "b", 3));
    runtime.RunFrames(2);
    Log::SetConsole(true);
    // In frame 1 the first routine throws and the second still gets its turn with b2. After b3 in
    // frame 2 it is waiting once more, which is the one routine left.
    EXPECT_EQ(journal, (Journal{"b1", "fails", "b2", "b3"}));
    EXPECT_TRUE(capture.Contains("Broken routine"));
    EXPECT_EQ(host.RoutineCount(), 1u);
}

TEST_F(RoutineTest, StopAllFromInsideARoutineStopsEveryoneAtOnce) {
    host.StartRoutine(Steps(journal, "a", 5));
    auto stopper = [](Journal& log, RoutineHost& owner) -> Routine {
        co_await WaitFrame{};
        // Takes effect within the current phase: c comes later in the order and does not reach c2.
        // The caller cannot be cut off in mid-step, so it runs on to its next co_await and is not
        // resumed from there.
        owner.StopAllRoutines();
        log.push_back("stopper goes on to its next wait");
        co_await WaitFrame{};
        log.push_back("never");
    };
    host.StartRoutine(stopper(journal, host));
    host.StartRoutine(Steps(journal, "c", 5));
    runtime.RunFrames(3);
    EXPECT_EQ(journal, (Journal{"a1", "c1", "a2", "stopper goes on to its next wait"}));
    EXPECT_EQ(host.RoutineCount(), 0u);
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineStoppingItselfOrAnEarlierOneDuringThePhase) {
    RoutineHandle first = host.StartRoutine(Steps(journal, "a", 5));
    RoutineHandle self;
    // The routine's own handle exists only once StartRoutine has returned, so it is passed by
    // reference and read a frame later, after the assignment to self. The victim's handle is
    // already known and is copied.
    auto stopper = [](Journal& log, RoutineHost& owner, RoutineHandle& mine, RoutineHandle victim) -> Routine {
        co_await WaitFrame{};
        owner.StopRoutine(victim);
        owner.StopRoutine(victim);  // twice is harmless
        owner.StopRoutine(mine);
        log.push_back("stopped self");
        co_await WaitFrame{};
        log.push_back("never");
    };
    self = host.StartRoutine(stopper(journal, host, self, first));
    runtime.RunFrames(3);
    // The victim has the earlier place, so it had its turn in this frame, a2, before it was
    // stopped.
    EXPECT_EQ(journal, (Journal{"a1", "a2", "stopped self"}));
    EXPECT_FALSE(host.IsRunning(first));
    EXPECT_FALSE(host.IsRunning(self));
}

TEST_F(RoutineTest, StoppingWhatIsNotRunningDoesNothing) {
    RoutineHost other;
    // With no steps it has ended by the time the handle is returned.
    RoutineHandle finished = host.StartRoutine(Steps(journal, "a", 0));
    RoutineHandle foreign = other.StartRoutine(Steps(journal, "b", 2));
    host.StopRoutine(finished);
    host.StopRoutine(RoutineHandle{});
    host.StopRoutine(foreign);  // belongs to the other host
    EXPECT_TRUE(other.IsRunning(foreign));
    runtime.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"a.end", "b1", "b2", "b.end"}));
}

TEST_F(RoutineTest, DestroyedHostNeverResumesItsRoutines) {
    auto owner = std::make_unique<RoutineHost>();
    auto written = std::make_shared<int>(0);
    bool framesFreed = false;
    // The pointer is taken by value so that the frame owns a share; the use count at the end then
    // shows whether the frame was released.
    auto routine = [](std::shared_ptr<int> target, bool& freed) -> Routine {
        Guard guard{&freed};
        co_await WaitSeconds{1};
        *target = 1;
    };
    owner->StartRoutine(routine(written, framesFreed));
    runtime.RunFrames(10);
    owner.reset();
    EXPECT_TRUE(framesFreed);
    // Together with the first 10 frames this passes the one-second mark, at which a surviving
    // routine would have written.
    runtime.RunFrames(100);
    EXPECT_EQ(*written, 0);
    EXPECT_EQ(written.use_count(), 1);  // the frame's copy went with it
}

TEST_F(RoutineTest, RoutineStartedDuringThePhaseResumesFromTheNextFrame) {
    auto starter = [](Journal& log, RoutineHost& owner) -> Routine {
        co_await WaitFrame{};
        owner.StartRoutine(Steps(log, "late", 3));
        log.push_back("after start");
    };
    host.StartRoutine(starter(journal, host));
    runtime.Step();
    // late1 precedes "after start" because a new routine takes its first step inside StartRoutine;
    // late2 has to wait a frame even though the phase is still under way.
    EXPECT_EQ(journal, (Journal{"late1", "after start"}));
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"late1", "after start", "late2"}));
}

TEST_F(RoutineTest, TasksResumeInTheRoutinePhaseAfterCompletion) {
    TaskCompletionSource<std::string> reply;
    TaskCompletionSource<void> done;
    TaskCompletionSource<int> broken;
    auto routine = [](Journal& log, Task<std::string> text, Task<void> signal, Task<int> fault) -> Routine {
        log.push_back("got " + co_await text);
        co_await signal;  // already complete: goes straight on
        log.push_back("signal");
        co_await Task<int>::FromResult(3);
        try {
            // The stored exception is thrown again here, at the await, inside the routine.
            co_await fault;
        } catch (const std::runtime_error& e) {
            log.push_back(e.what());
        }
    };
    // Completed before the routine starts, so that awaiting the signal finds a finished task.
    done.SetResult();
    host.StartRoutine(routine(journal, reply.GetTask(), done.GetTask(), broken.GetTask()));
    // The pump completes the reply in the second frame, so the first Step below leaves the journal
    // empty.
    Connection pump = runtime.AddPump([&] {
        if (Time::FrameCount() == 2) reply.SetResult("reply");
    });
    runtime.Step();
    EXPECT_TRUE(journal.empty());
    runtime.Step();  // completed in the input phase, resumed in the routine phase of the same frame
    EXPECT_EQ(journal, (Journal{"got reply", "signal"}));
    // Completes the task between frames; the routine learns of it in the next Step.
    broken.SetException(std::make_exception_ptr(std::runtime_error("no connection")));
    EXPECT_EQ(journal.size(), 2u);  // never resumed inside the completion
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"got reply", "signal", "no connection"}));
    // A source can be completed once; a second result throws.
    EXPECT_THROW(done.SetResult(), std::logic_error);
}

// Counts its resumes in a member that the routine refers to, so the routine must not run on after
// the component is gone.
class Blinker : public Component {
public:
    int resumes = 0;
    RoutineHandle Begin() {
        // The lambda is called on the spot and its closure is gone after this statement. It
        // therefore captures nothing and takes the counter as a parameter, which the frame keeps.
        return StartRoutine([](int& count) -> Routine {
            for (;;) {
                co_await WaitFrame{};
                ++count;
            }
        }(resumes));
    }
};

TEST_F(RoutineTest, ComponentRoutinesEndWhenTheNodeIsDeactivatedOrDestroyed) {
    runtime.Scenes().RegisterScene("Main", [](Scene&) {});
    runtime.Scenes().LoadSceneAdditive("Main");
    runtime.Step();
    Node& node = runtime.Scenes().GetScene("Main")->CreateNode("Lamp");
    auto& blinker = node.AddComponent<Blinker>();
    RoutineHandle handle = blinker.Begin();
    runtime.RunFrames(2);
    blinker.SetEnabled(false);  // disabling keeps routines
    runtime.Step();
    // Two frames while enabled and one while disabled make 3.
    EXPECT_EQ(blinker.resumes, 3);
    node.SetActive(false);
    EXPECT_FALSE(blinker.IsRunning(handle));
    LogCapture capture(LogLevel::Error);
    Log::SetConsole(false);
    EXPECT_FALSE(blinker.Begin().IsValid());  // inactive: refused
    Log::SetConsole(true);
    // The refusal returns an invalid handle and logs exactly one error.
    EXPECT_EQ(capture.Count("Routine not started"), 1);

    node.SetActive(true);
    blinker.Begin();
    // From here the test leaves node and blinker alone, as both references may dangle, and asks
    // the runtime's scheduler instead.
    Destroy(node);
    runtime.RunFrames(2);
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace Engine
