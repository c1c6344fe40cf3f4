/*
 * Checks single tweens from creation to their end: how time moves the value, which callbacks fire
 * in which order, and when a handle stops naming a tween. Most tests tween a plain float through
 * Linear, log callbacks in the journal with Record, and call Step with exact deltas. Those that
 * depend on the engine's clock, node destruction or routines run whole frames of the runtime
 * instead. The last test builds its own runtime to watch a manager end and another take its place.
 */
#include "TweenFixture.h"

#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tween/Color4.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/WaitForCompletion.h"

#include <functional>
#include <stdexcept>

namespace Tween {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, MovesOverItsDurationThenCompletesAndDies) {
    float value = 0;
    Handle tween = Linear(value, 10, 1.0);
    Record(tween, "t");
    EXPECT_TRUE(tween.IsPlaying());
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // No complete or kill entry yet, and later steps add no second start: it belongs to the
    // beginning of play, not to each step.
    EXPECT_EQ(journal, (Journal{"t.start>"}));
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 7.5f);
    Step(0.5);  // past the end: lands on it
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(journal, (Journal{"t.start>", "t.complete", "t.kill"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // A dead tween must not be stepped again, so the journal keeps its three entries.
    Step(0.5);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0;
    To([&] { return value; }, [&](float v) { value = v; }, 1, 1.0);
    Step(0.5);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75; a linear default would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, StartsFromTheValueAtItsStartNotAtCreation) {
    float value = 0;
    Linear(value, 10, 1.0).SetDelay(0.5);
    value = 4;  // changed after creation, before the tween starts
    Step(0.5);
    EXPECT_EQ(value, 4.0f);
    Step(0.5);
    // Half-way from 4 to 10. A start read at creation would give 5.
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenTest, FromAppliesTheStartValueAtOnce) {
    float value = 5;
    // From turns the tween round: the given 0 becomes the start and the current 5 the end.
    Linear(value, 0, 1.0).From();
    EXPECT_EQ(value, 0.0f);  // before any step
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step(0.5);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, RelativeFromStartsAtAnOffsetFromTheCurrentValue) {
    float value = 5;
    // The start is the current 5 plus the offset 2; the end stays 5.
    Linear(value, 2, 1.0).From(true);
    EXPECT_EQ(value, 7.0f);
    Step(1.0);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    float value = 3;
    Linear(value, 2, 1.0).SetRelative();
    // 3 + 2 = 5, where a tween that is not relative would end on 2.
    Step(1.0);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, DelayIsWaitedAndWhatIsLeftOfTheFrameMovesTheTween) {
    float value = 0;
    Handle tween = Linear(value, 1, 1.0).SetDelay(0.5);
    Record(tween, "t");
    Step(0.3);
    EXPECT_EQ(value, 0.0f);
    // OnStart waits for the delay as well.
    EXPECT_TRUE(journal.empty());
    Step(0.3);  // 0.2 of delay, 0.1 of tween
    EXPECT_FLOAT_EQ(value, 0.1f);
    EXPECT_EQ(journal, (Journal{"t.start>"}));
}

TEST_F(TweenTest, TimeScaleSpeedsUpOneTween) {
    float fast = 0;
    float normal = 0;
    Linear(fast, 1, 1.0).SetTimeScale(2);
    Linear(normal, 1, 1.0);
    Step(0.25);
    EXPECT_FLOAT_EQ(fast, 0.5f);
    EXPECT_FLOAT_EQ(normal, 0.25f);
}

TEST_F(TweenTest, CreatedPausedWaitsForPlay) {
    float value = 0;
    Handle tween = Linear(value, 1, 1.0);
    // A new tween plays on its own, so it has to be paused before the first step to hold it at its
    // start.
    tween.Pause();
    Step(0.5);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// One loop type with the values expected after 1.25 and 2 seconds of two one-second loops from 0
// to 1.
struct LoopCase {
    const char* name;
    LoopType type;
    float atOneAndAQuarter;
    float atEnd;
};

class LoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, TwoLoopsOfZeroToOne) {
    const LoopCase& c = GetParam();
    float value = 0;
    Handle tween = Linear(value, 1, 1.0).SetLoops(2, c.type);
    Record(tween, "t");
    // A single step crosses the loop border and carries 0.25 into the second loop: Restart gives
    // 0.25, Yoyo 1 - 0.25 and Incremental 1 + 0.25. The border itself calls nothing back;
    // completion comes after the last loop.
    Step(1.25);
    EXPECT_FLOAT_EQ(value, c.atOneAndAQuarter);
    EXPECT_EQ(journal, (Journal{"t.start>"}));
    Step(0.75);
    EXPECT_FLOAT_EQ(value, c.atEnd);
    EXPECT_EQ(journal, (Journal{"t.start>", "t.complete", "t.kill"}));
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 0.25f, 1.0f},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 0.75f, 0.0f},
                                           LoopCase{"Incremental", LoopType::Incremental, 1.25f, 2.0f}),
                         [](const ::testing::TestParamInfo<LoopCase>& test) { return std::string(test.param.name); });

TEST_F(TweenTest, InfiniteYoyoNeverCompletes) {
    float value = 0;
    Handle tween = Linear(value, 1, 0.5).SetLoops(-1, LoopType::Yoyo);
    Record(tween, "t");
    StepTimes(41, 0.25);  // 10.25 s: loop 20 (forwards), a quarter in
    // 10.25 / 0.5 is 20.5 loops: twenty whole ones, an even number, so the tween runs forwards and
    // is half-way through.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(tween.IsPlaying());
    tween.Complete();  // no end to jump to
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    EXPECT_EQ(journal, (Journal{"t.start>", "t.kill"}));
}

TEST_F(TweenTest, KeptAliveTweenPlaysBackwardsToItsStart) {
    float value = 0;
    Handle tween = Linear(value, 1, 1.0).SetAutoKill(false);
    Record(tween, "t");
    Step(1.0);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());

    tween.PlayBackwards();
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_FALSE(tween.IsComplete());
    // More than the 0.75 left, so it stops at the start. There it rewinds instead of completing
    // and stays alive.
    Step(1.0);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(journal, (Journal{"t.start>", "t.complete", "t.start<", "t.rewind"}));

    tween.PlayForward();
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Each change of direction announces a new start, with the direction in the entry.
    EXPECT_EQ(journal.back(), "t.start>");
}

TEST_F(TweenTest, RestartAndRewind) {
    float value = 0;
    Handle tween = Linear(value, 1, 1.0).SetDelay(0.5).SetAutoKill(false);
    Record(tween, "t");
    Step(1.0);
    EXPECT_FLOAT_EQ(value, 0.5f);
    tween.Restart();  // back at the start, the delay again
    EXPECT_EQ(value, 0.0f);
    // Restart waits the 0.5 delay again, which leaves 0.25 of movement.
    Step(0.75);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    // The second start comes from Restart, which records no rewind; only Rewind does, and it also
    // stops the tween.
    EXPECT_EQ(journal, (Journal{"t.start>", "t.start>", "t.rewind"}));
}

// One way to end a half-played tween: the call to make, whether the tween is auto-killed, and then
// the value, the callbacks and the liveness expected right after the call.
struct EndCase {
    const char* name;
    std::function<void(const Handle&)> end;
    bool autoKill;
    float value;
    Journal journal;
    bool active;
};

class EndTest : public TweenFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, KillAndCompleteCallBackAsTheySay) {
    const EndCase& c = GetParam();
    float value = 0;
    Handle tween = Linear(value, 1, 1.0).SetAutoKill(c.autoKill);
    Record(tween, "t");
    Step(0.5);
    // Removes the start entry, so the journal holds only what the ending call causes.
    journal.clear();
    c.end(tween);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(tween.IsActive(), c.active);
    // Long enough to finish the other half, so a tween that was still playing would complete here
    // and add entries.
    Step(1.0);
    EXPECT_EQ(journal, c.journal);  // nothing more
}

// Kill leaves the value at 0.5, while Kill(true) first jumps to the end and so matches Complete on
// an auto-killed tween. Without auto-kill, Complete leaves the tween alive and there is no kill
// entry.
INSTANTIATE_TEST_SUITE_P(
    Ends, EndTest,
    ::testing::Values(
        EndCase{"Kill", [](const Handle& h) { h.Kill(); }, true, 0.5f, {"t.kill"}, false},
        EndCase{"KillCompleting", [](const Handle& h) { h.Kill(true); }, true, 1.0f, {"t.complete", "t.kill"}, false},
        EndCase{"Complete", [](const Handle& h) { h.Complete(); }, true, 1.0f, {"t.complete", "t.kill"}, false},
        EndCase{"CompleteKeptAlive", [](const Handle& h) { h.Complete(); }, false, 1.0f, {"t.complete"}, true}),
    [](const ::testing::TestParamInfo<EndCase>& test) { return std::string(test.param.name); });

TEST_F(TweenTest, KilledHandleIsInert) {
    float value = 0;
    Handle tween = Linear(value, 1, 1.0);
    tween.Kill();
    // Setters on a dead handle can still be chained. They change nothing, and the callback given
    // here is never called.
    tween.SetDelay(5).OnComplete([&] { journal.push_back("late"); });
    tween.Play();
    tween.Complete();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(tween.Duration(), 0.0);
    // Its slot goes to a new tween; the old handle still names nothing.
    Step(0.1);
    Handle next = Linear(value, 1, 1.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(Handle().IsActive());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, OnUpdateReportsTheElapsedFractionOfTheLoop) {
    float value = 0;
    std::vector<float> fractions;
    Linear(value, 1, 1.0).SetLoops(2).OnUpdate([&](float f) { fractions.push_back(f); });
    Step(0.25);
    Step(1.0);
    Step(1.0);
    // The fraction is that of the current loop, not of the whole: 1.25 reports 0.25 again. Passing
    // the end reports 1 rather than starting over at 0.
    EXPECT_EQ(fractions, (std::vector<float>{0.25f, 0.25f, 1.0f}));
}

TEST_F(TweenTest, IntCounterCallsBackOncePerValue) {
    int shown = 0;
    std::vector<int> values;
    To([&] { return shown; },
       [&](int n) {
           shown = n;
           values.push_back(n);
       },
       5, 1.0)
        .SetEase(Ease::Linear);
    // Each step adds 5 * 0.05 = 0.25, so several steps share one whole number, and the setter is
    // called only when that number changes. The starting 0 is passed once too.
    StepTimes(20, 0.05);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(TweenTest, ColourTweenBlendsEveryChannel) {
    Color4 colour{1, 1, 1, 0};
    To([&] { return colour; }, [&](Color4 c) { colour = c; }, Color4{1, 0, 0.5f, 1}, 0.35).SetEase(Ease::Linear);
    Step(0.175);
    EXPECT_FLOAT_EQ(colour.g, 0.5f);
    EXPECT_FLOAT_EQ(colour.b, 0.75f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    Step(0.175);
    EXPECT_EQ(colour, (Color4{1, 0, 0.5f, 1}));
}

TEST_F(TweenTest, ScaledTweenFreezesAtTimeScaleZeroUnscaledOneFinishes) {
    float scaled = 0;
    float unscaled = 0;
    Linear(scaled, 1, 0.5);
    // Two clocks are needed here, and the fixture's Step gives both the same delta. So this test
    // runs frames of the runtime, where the time scale acts on one clock only.
    Handle window = Linear(unscaled, 1, 0.5).SetClock(Clock::Unscaled);
    Engine::Time::SetTimeScale(0);
    runtime.RunFrames(60);  // one second through the manager's stepper
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(window.IsActive());
    Engine::Time::SetTimeScale(1);
    // Half a second is 30 frames; one more covers rounding in the summed frame times.
    runtime.RunFrames(31);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, TweenOfADestroyedTargetNeverCallsBack) {
    Engine::Node& node = runtime.Scenes().PersistentScene().CreateNode("Star");
    Handle scale = Scale(node, 2.0f, 1.0);
    Record(scale, "scale");
    scale.OnUpdate([&](float) { journal.push_back("scale.update"); });
    float value = 0;
    // This tween writes a local float, not the node. Its target alone ties its life to the node.
    Handle fade = Linear(value, 1, 1.0).SetTarget(node);
    Record(fade, "fade");
    runtime.Step();
    // The node stays until the end of the next frame, so both tweens may still be stepped in it.
    Engine::Destroy(node);
    runtime.Step();  // gone at the end of this frame
    journal.clear();
    // Two seconds, longer than either tween, so a survivor would have had time to update and
    // complete.
    runtime.RunFrames(120);  // a setter reaching the freed node would fail under the address sanitizer
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbackKillingALaterTweenStopsItInTheSameStep) {
    float a = 0;
    float b = 0;
    // Declared before first because its callback captures it by reference; it is filled in
    // afterwards.
    Handle second;
    Handle first = Linear(a, 1, 1.0).OnUpdate([&](float) { second.Kill(); });
    second = Linear(b, 1, 1.0);
    Record(second, "second");
    // Tweens are stepped in order of creation, so first runs its callback before second has had
    // its turn. That is why second records no start.
    Step(0.5);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(journal, (Journal{"second.kill"}));
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(first.IsActive());
}

TEST_F(TweenTest, CallbackKillingItsOwnTweenEndsItThere) {
    float value = 0;
    Handle tween = Linear(value, 1, 0.1);
    Record(tween, "t");
    tween.OnUpdate([&](float) { tween.Kill(); });
    Step(0.5);  // would also complete
    // The step passes the end, but OnUpdate runs before OnComplete, and a tween killed there does
    // not go on to complete.
    EXPECT_EQ(journal, (Journal{"t.start>", "t.kill"}));
}

TEST_F(TweenTest, TweenCreatedDuringAStepIsSteppedFromTheNextOne) {
    float a = 0;
    float b = 0;
    Handle made;
    Linear(a, 1, 0.5).OnComplete([&] { made = Linear(b, 1, 1.0); });
    // The new tween does not get the step in which it was made, so b is still 0. It receives the
    // full 0.25 of the next one.
    Step(0.5);
    EXPECT_TRUE(made.IsActive());
    EXPECT_EQ(b, 0.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(TweenTest, KillTweensOfATargetLeavesTheOthers) {
    Engine::Node& node = runtime.Scenes().PersistentScene().CreateNode("Card");
    Engine::Node& other = runtime.Scenes().PersistentScene().CreateNode("Other");
    Handle move = MoveLocal(node, {10, 0, 0}, 1.0);
    Handle scale = Scale(node, 2.0f, 1.0);
    Handle kept = Scale(other, 2.0f, 1.0);
    Record(move, "move");
    Step(0.5);
    journal.clear();
    EXPECT_EQ(KillTweensOf(node), 2u);
    // Two tweens were killed, but only move records its callbacks.
    EXPECT_EQ(journal, (Journal{"move.kill"}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(kept.IsActive());
    EXPECT_LT(node.LocalPosition().x, 10.0f);

    Handle again = MoveLocal(node, {20, 0, 0}, 1.0);
    Record(again, "again");
    // With true the tween is completed first. It has not been stepped yet, so its start is
    // recorded as well, and the node lands on 20.
    EXPECT_EQ(KillTweensOf(node, true), 1u);
    EXPECT_EQ(node.LocalPosition().x, 20.0f);
    EXPECT_EQ(journal, (Journal{"move.kill", "again.start>", "again.complete", "again.kill"}));
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndTheTweenGoesOn) {
    Engine::LogCapture log;
    float value = 0;
    Linear(value, 1, 1.0).OnUpdate([](float) { throw std::runtime_error("boom"); });
    Step(0.5);
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 0.75f);
    // One log entry for each of the two steps: the exception is caught per call, and the callback
    // stays attached.
    EXPECT_EQ(log.Count("A tween callback failed: boom"), 2);
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheFirstStep) {
    float value = 0;
    Handle tween = Linear(value, 3, 0);
    Record(tween, "t");
    // A tween without length still waits for a step instead of finishing when it is created, then
    // starts, completes and dies within it.
    Step(0.016);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(journal, (Journal{"t.start>", "t.complete", "t.kill"}));
}

// The handle is taken by value, so the coroutine keeps its own copy across the wait. The journal
// is a reference and must outlive the routine.
Engine::Routine WaitThenNote(Handle tween, Journal& journal) {
    journal.push_back("waiting");
    co_await WaitForCompletion{tween};
    journal.push_back("done");
}

TEST_F(TweenTest, RoutineWaitsForCompletionOrKill) {
    Engine::RoutineHost host;
    float value = 0;
    Handle completes = Linear(value, 1, 0.5);
    host.StartRoutine(WaitThenNote(completes, journal));
    // 29 frames at 60 a second stay just short of the 0.5 s; two more pass it.
    runtime.RunFrames(29);
    EXPECT_EQ(journal, (Journal{"waiting"}));
    runtime.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"waiting", "done"}));

    journal.clear();
    Handle forever = Linear(value, 0, 0.5).SetLoops(-1);
    host.StartRoutine(WaitThenNote(forever, journal));
    runtime.RunFrames(100);
    EXPECT_EQ(journal, (Journal{"waiting"}));
    // An endless tween never completes, so the kill is what ends the wait. The routine goes on in
    // the next frame.
    forever.Kill();
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"waiting", "done"}));
}

TEST_F(TweenTest, SettingsOnlyAValueTweenHasAreProgrammingErrors) {
    Engine::Node& node = runtime.Scenes().PersistentScene().CreateNode("Node");
    // A punch swings around its start and has no end value that From could turn into a start.
    EXPECT_THROW(PunchScale(node, 0.1f, 0.45).From(), std::logic_error);
    float value = 0;
    Handle started = Linear(value, 1, 1.0);
    Step(0.1);
    // From changes where a tween begins, which is too late once it has been stepped.
    EXPECT_THROW(started.From(), std::logic_error);
}

}  // namespace
}  // namespace Tween

namespace Tween {
namespace {

TEST(TweenManagerLifeTest, RuntimeOutlivesItsManagerAndHandlesStayInert) {
    // This test does without the fixture, so it turns the console log off itself.
    Engine::Log::SetConsole(false);
    Engine::Runtime runtime;
    float value = 0;
    Handle old;
    {
        // The inner scope ends the manager while the runtime, the value and the old handle live
        // on.
        TweenManager first(runtime);
        // A runtime takes one manager at a time. The failed attempt must not disturb the first,
        // which goes on to make and step a tween.
        EXPECT_THROW(TweenManager second(runtime), std::logic_error);
        // The kill callback fails the test if it runs, so it proves that ending the manager drops
        // its tweens silently.
        old = To([&] { return value; }, [&](float v) { value = v; }, 1, 1.0).OnKill([] { FAIL(); });
        runtime.Step();
    }  // freed without calling back
    EXPECT_FALSE(old.IsActive());
    // To takes no manager argument: it needs a living one and throws when there is none.
    EXPECT_THROW(To([&] { return value; }, [&](float v) { value = v; }, 1, 1.0), std::logic_error);
    runtime.RunFrames(2);  // the stepper left with its manager

    TweenManager next(runtime);
    Handle fresh = To([&] { return value; }, [&](float v) { value = v; }, 1, 1.0);
    EXPECT_FALSE(old.IsActive());  // same slot, other manager
    EXPECT_TRUE(fresh.IsActive());
    // Taken now because the first manager's frame has already moved the value off 0.
    const float before = value;
    runtime.RunFrames(6);
    EXPECT_GT(value, before);
    // Two managers have lived in this runtime, yet the persistent scene has a single root, so they
    // do not pile up nodes there.
    EXPECT_EQ(runtime.Scenes().PersistentScene().RootCount(), 1u);
}

}  // namespace
}  // namespace Tween
