/*
 * Checks sequences, which lay tweens, pauses, callbacks and other sequences out on one timeline
 * and play it as a single tween. The tests build a timeline, move it with exact steps and compare
 * the values and the recorded callbacks with what the timeline says for that moment. They cover
 * placement, looping, playing backwards, and ending early by a kill or a destroyed target. A
 * sequence has to be built before its first step; adding to it later is an error.
 */
#include "TweenFixture.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace Tween {
namespace {

using SequenceTest = TweenFixture;

// Gives the expected progress of a linear tween also before it starts and after it ends, where the
// raw quotient would leave 0..1.
double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

// The timeline: a runs 0 to 0.5, b joins it at 0 until 0.3, c runs 0.8 to 1.2. The interval is
// added after the latest end, 1.2 + 0.2, which gives the duration of 1.4 and the place of the end
// callback.
TEST_F(SequenceTest, InsertsAndJoinsLandExactlyOnTheTimelineOverUnevenFrames) {
    float a = 0;
    float b = 0;
    float c = 0;
    std::vector<double> calledAt;
    double elapsed = 0;
    Sequence sequence = NewSequence();
    sequence.Append(Linear(a, 1, 0.5))
        .Join(Linear(b, 2, 0.3))
        .Insert(0.8, Linear(c, 1, 0.4))
        .InsertCallback(0.65, [&] { calledAt.push_back(elapsed); })
        .AppendInterval(0.2)
        .AppendCallback([&] { journal.push_back("end callback"); });
    sequence.OnComplete([&] { journal.push_back("complete"); });
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.4);

    // Uneven on purpose: the running sums go from 0.534 to 0.8677, so one frame crosses both the
    // callback at 0.65 and the start of c at 0.8, and the last frame overshoots 1.4.
    const double deltas[] = {0.013, 0.4, 0.021, 0.1, 0.3337, 0.05, 0.2, 0.0821, 0.6};
    for (double delta : deltas) {
        // Advanced before the step, so a callback sees the time at the end of its frame. The check
        // below repeats these additions in the same order, which lets it compare doubles exactly.
        elapsed += delta;
        Step(delta);
        EXPECT_NEAR(a, Clamp01(elapsed / 0.5), 1e-6) << "at " << elapsed;
        EXPECT_NEAR(b, 2 * Clamp01(elapsed / 0.3), 1e-6) << "at " << elapsed;
        EXPECT_NEAR(c, Clamp01((elapsed - 0.8) / 0.4), 1e-6) << "at " << elapsed;
        if (elapsed < 1.4) {
            EXPECT_TRUE(journal.empty()) << "at " << elapsed;
        }
    }
    // Fired once, in the frame that crossed 0.65 s.
    EXPECT_EQ(calledAt, (std::vector<double>{0.013 + 0.4 + 0.021 + 0.1 + 0.3337}));
    // Both fall in the last frame, and callbacks on the timeline run before the sequence's own
    // completion.
    EXPECT_EQ(journal, (Journal{"end callback", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AppendedTweenStartsWhereThePreviousEnded) {
    Engine::Node& node = runtime.Scenes().PersistentScene().CreateNode("Police");
    Sequence route = NewSequence();
    route.Append(MoveLocal(node, {10, 0, 0}, 1.0).SetEase(Ease::Linear))
        .Append(MoveLocal(node, {10, 20, 0}, 1.0).SetEase(Ease::Linear));
    // One step crosses the border between the tweens. The second must read its start after the
    // first has landed on x = 10; with the x of 0 from building time it would show 5 here.
    Step(1.5);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 10.0f);
}

// Two tweens of one value, inserted latest first: in time order forwards, in reverse backwards.
TEST_F(SequenceTest, TweensOfOneValueHandOverInTimeOrderBothWays) {
    float value = 0;
    Sequence sequence = NewSequence();
    sequence.Insert(1, Linear(value, 2, 1.0)).Insert(0, Linear(value, 1, 1.0));
    // Without this the sequence would be killed on reaching 2.0, and there would be nothing left
    // to play backwards.
    sequence.SetAutoKill(false);
    Step(1.5);  // the first ends on 1, the second starts from there
    EXPECT_FLOAT_EQ(value, 1.5f);
    Step(0.5);
    EXPECT_EQ(value, 2.0f);
    sequence.PlayBackwards();
    Step(1.5);  // the second back to its start, then the first to its middle
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(SequenceTest, ChildDelayAndNestedSequenceTakeTheirPlaceOnTheTimeline) {
    float a = 0;
    float b = 0;
    float c = 0;
    Sequence inner = NewSequence();
    inner.Append(Linear(b, 1, 0.5)).Append(Linear(c, 1, 0.5));
    Sequence outer = NewSequence();
    outer.Append(Linear(a, 1, 0.5).SetDelay(0.25)).Append(inner);
    // The child's delay counts towards its length: 0.25 + 0.5 for a, then 1.0 for inner.
    EXPECT_DOUBLE_EQ(outer.Duration(), 1.75);
    Step(0.5);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Step(0.5);  // 1.0: inner a quarter in
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(0.5);
    EXPECT_FLOAT_EQ(c, 0.5f);
    // Tweens inside a sequence are not counted on their own; only outer is.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(SequenceTest, EaseAppliesToTheWholeTimeline) {
    float value = 0;
    Sequence sequence = NewSequence();
    sequence.Append(Linear(value, 1, 1.0));
    sequence.SetEase(Ease::InQuad);
    // InQuad turns half of the time into 0.25 of the timeline, and the linear child shows that
    // position directly. Without an ease set, a sequence runs evenly.
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimelineAndItsCallbacks) {
    float value = 0;
    int calls = 0;
    Sequence sequence = NewSequence();
    sequence.InsertCallback(0, [&] { ++calls; }).Append(Linear(value, 1, 1.0));
    sequence.SetLoops(3);
    Step(0.5);
    EXPECT_EQ(calls, 1);
    // The step crosses the loop border at 1.0, so the callback at time 0 fires again. At 3.0 the
    // last loop ends without opening a fourth.
    Step(1.0);  // into the second loop
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(calls, 2);
    Step(1.5);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, CompletingPlaysEveryRemainingLoop) {
    float value = 0;
    int calls = 0;
    Sequence sequence = NewSequence();
    sequence.AppendCallback([&] { ++calls; }).Append(Linear(value, 1, 1.0));
    sequence.SetLoops(3);
    // Called before any step: each of the three loops is still played through, so the callback
    // fires three times.
    sequence.Complete();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBack) {
    float value = 0;
    Sequence sequence = NewSequence();
    sequence.Append(Linear(value, 1, 1.0));
    sequence.SetLoops(-1, LoopType::Yoyo);
    // 1.25 is a quarter into the second loop, which runs back: 1 - 0.25. At 2.25 the third loop
    // runs forwards again.
    Step(1.25);
    EXPECT_FLOAT_EQ(value, 0.75f);
    Step(1.0);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(sequence.IsPlaying());
}

// A window's show animation: built once, paused, kept alive, played forwards to show and
// backwards to hide.
TEST_F(SequenceTest, BuiltOncePlayedForwardsAndBackwards) {
    Engine::Node& window = runtime.Scenes().PersistentScene().CreateNode("Window");
    window.SetActive(false);
    float alpha = 0;
    int sounds = 0;
    Sequence show = NewSequence();
    show.Append(Linear(alpha, 1, 0.2))
        .Insert(0, Scale(window, 0.5f, 0.3).From().SetEase(Ease::Linear))
        .InsertCallback(0.1, [&] { ++sounds; });
    show.SetAutoKill(false)
        .SetClock(Clock::Unscaled)
        .OnStart([&](Direction d) {
            // OnStart fires for both directions, and only playing forwards should show the window.
            // Hiding it is left to OnRewind, when the way back has ended.
            if (d == Direction::Forward) window.SetActive(true);
        })
        .OnRewind([&] { window.SetActive(false); });
    // Pausing before the first step keeps the finished timeline at its start until it is told to
    // play.
    show.Pause();
    EXPECT_EQ(window.LocalScale().x, 0.5f);  // the From value applies at once

    show.PlayForward();
    Step(0.15);
    EXPECT_TRUE(window.ActiveSelf());
    EXPECT_FLOAT_EQ(alpha, 0.75f);
    Step(0.2);
    EXPECT_TRUE(show.IsComplete());
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(window.LocalScale().x, 1.0f);
    EXPECT_EQ(sounds, 1);

    show.PlayBackwards();
    // Back from the end at 0.3 to 0.2, which is just where alpha ends, so it still reads 1. The
    // next step reaches 0.05, a quarter of alpha's 0.2.
    Step(0.1);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    Step(0.15);
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    EXPECT_TRUE(window.ActiveSelf());
    Step(0.1);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(window.LocalScale().x, 0.5f);
    EXPECT_FALSE(window.ActiveSelf());
    EXPECT_EQ(sounds, 1);  // not when passed backwards
    EXPECT_TRUE(show.IsActive());

    show.PlayForward();
    Step(0.3);
    EXPECT_TRUE(window.ActiveSelf());
    EXPECT_EQ(sounds, 2);
}

TEST_F(SequenceTest, KillingASequenceEndsItsTweensWithoutTheirCallbacks) {
    float a = 0;
    float b = 0;
    Handle first = Linear(a, 1, 0.5);
    Handle second = Linear(b, 1, 0.5);
    Record(first, "first");
    Record(second, "second");
    Sequence sequence = NewSequence();
    sequence.Append(first).Append(second);
    Record(sequence, "sequence");
    Step(0.25);
    // The sequence owns its children, so their handles cannot end them; killing the sequence does.
    first.Kill();  // inside a sequence: does nothing
    EXPECT_TRUE(first.IsActive());
    sequence.Kill();
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    Step(1.0);
    // The second tween was never reached, and the first gets neither a complete nor a kill entry.
    EXPECT_EQ(journal, (Journal{"sequence.start>", "first.start>", "sequence.kill"}));
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsTheRestOfTheStep) {
    float a = 0;
    float b = 0;
    Sequence sequence = NewSequence();
    sequence.Append(Linear(a, 1, 0.5)).AppendCallback([&] { sequence.Kill(); }).Append(Linear(b, 1, 0.5));
    // The step covers the whole timeline, yet nothing after the callback at 0.5 may run once the
    // sequence is dead, so b stays at 0.
    Step(1.0);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, TweenOfADestroyedTargetIsSkippedAndTheSequenceGoesOn) {
    Engine::Node& doomed = runtime.Scenes().PersistentScene().CreateNode("Doomed");
    float value = 0;
    Handle move = MoveLocal(doomed, {5, 0, 0}, 1.0);
    Record(move, "move");
    Sequence sequence = NewSequence();
    sequence.Append(move).Join(Linear(value, 1, 1.0));
    Record(sequence, "sequence");
    Engine::Destroy(doomed);
    runtime.Step();  // one step of the sequence, then the node goes at the end of the frame
    // Drops the start entries of that first step, so that only what follows the node's end is
    // compared.
    journal.clear();
    StepTimes(10, 0.1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (Journal{"sequence.complete", "sequence.kill"}));
}

TEST_F(SequenceTest, BuildingMistakesAreProgrammingErrors) {
    float value = 0;
    Sequence sequence = NewSequence();
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);
    // An endless child has no length, so nothing could be placed after it. The refused calls leave
    // the sequence usable, as the next append shows.
    EXPECT_THROW(sequence.Append(Linear(value, 1, 1.0).SetLoops(-1)), std::logic_error);
    Handle nested = Linear(value, 1, 1.0);
    sequence.Append(nested);
    // Once nested, a tween's settings are fixed, and it cannot join a second sequence either.
    EXPECT_THROW(nested.SetLoops(2), std::logic_error);
    EXPECT_THROW(NewSequence().Append(nested), std::logic_error);
    Handle started = Linear(value, 1, 1.0);
    Step(0.1);
    EXPECT_THROW(NewSequence().Append(started), std::logic_error);
    EXPECT_THROW(sequence.AppendInterval(1), std::logic_error);  // it started in that step
}

}  // namespace
}  // namespace Tween
