/*
 * Plays animations of a small gift-box skeleton on numbered tracks and checks when entries start,
 * complete, fire events and end, and how they blend into a rig. Update moves time on and, like the
 * calls that set or clear a track, raises reports, which a Journal collects as short lines such as
 * "start:idle"; Take hands over the lines gathered since the last call. Apply writes the pose into
 * the rig. The expected numbers rest on the lengths: "idle" 1 s, "tap" 0.25 s and "action_in" 1.2
 * s.
 */
#include "SkeletonTestData.h"

#include "platform/skeleton/Rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Skeleton {
namespace {

using Testing::GiftBox;
using Testing::Journal;
using Testing::Lines;

constexpr float Near = 1e-4f;

class AnimationStateTest : public ::testing::Test {
protected:
    // Steps of `step` seconds until `seconds` have passed.
    void Run(float seconds, float step = 0.05f) {
        // Rounded, not cut: a quotient such as 3.5 / 0.05 can land just under 70 in floating
        // point, and one step would be lost.
        const auto steps = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < steps; ++i) state.Update(step);
    }
    float BoxRotation() {
        state.Apply(rig);
        return rig.FindBone("box")->Local().Rotation;
    }

    AnimationState state{GiftBox()};
    Rig rig{GiftBox()};
    // Declared after state, which it listens to, so it is built later and destroyed first.
    Journal journal{state};
};

TEST_F(AnimationStateTest, SetReplacesWhatPlaysAndClearEndsIt) {
    auto idle = state.SetAnimation(0, "idle", true);
    EXPECT_EQ(state.CurrentAnimationName(0), "idle");
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_TRUE(idle->IsStarted());
    EXPECT_EQ(journal.Take(), (Lines{"start:idle"}));

    auto tap = state.SetAnimation(0, "tap", false);
    EXPECT_TRUE(idle->HasEnded());
    EXPECT_EQ(state.CurrentAnimationName(0), "tap");
    EXPECT_EQ(journal.Take(), (Lines{"end:idle", "start:tap"}));

    state.SetAnimation(1, "action_middle", true);
    journal.Take();
    state.ClearTrack(1);
    EXPECT_EQ(state.CurrentAnimationName(1), "");
    EXPECT_EQ(state.CurrentAnimationName(0), "tap");
    EXPECT_EQ(journal.Take(), (Lines{"end:action_middle"}));

    // This entry has not started when the tracks are cleared, yet it reports an end, and does so
    // ahead of the one playing.
    state.AddAnimation(0, "idle", true);
    state.ClearTracks();
    EXPECT_TRUE(tap->HasEnded());
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(journal.Take(), (Lines{"end:idle", "end:tap"}));  // the queued one is dropped too
    EXPECT_FALSE(state.Apply(rig));
}

TEST_F(AnimationStateTest, QueuedAnimationStartsAtTheEndOfTheCurrent) {
    state.SetAnimation(0, "tap", false);  // 0.25 s
    auto idle = state.AddAnimation(0, "idle", true, 0);
    EXPECT_EQ(state.GetCurrent(0)->Next(), idle.get());
    journal.Take();
    state.Update(0.2f);
    EXPECT_EQ(state.CurrentAnimationName(0), "tap");
    state.Update(0.1f);
    EXPECT_EQ(state.CurrentAnimationName(0), "idle");
    // The step's remainder plays in the new entry.
    EXPECT_NEAR(idle->TrackTime(), 0.05f, Near);
    // tap finishes its own reports before idle starts. idle's event at time 0 comes in the same
    // Update because 0.3 s is 0.05 s past tap's end.
    EXPECT_EQ(journal.Take(), (Lines{"event:tock", "complete:tap", "end:tap", "start:idle", "event:tick"}));
}

struct DelayCase {
    const char* name;
    bool firstLoops;
    float queuedAfter;  // seconds of play before the second is queued
    float delay;
    float startsAt;  // seconds from the start of the first
};

class QueueDelayTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(QueueDelayTest, StartsAfterTheEndPlusTheDelay) {
    const DelayCase& c = GetParam();
    AnimationState state(GiftBox());
    state.SetAnimation(0, "idle", c.firstLoops);  // 1 s
    float passed = 0;
    const float step = 0.01f;
    // passed is a sum of float steps; the small margin keeps a sum just under the target from
    // costing an extra step.
    for (; passed < c.queuedAfter - 1e-6f; passed += step) state.Update(step);
    auto queued = state.AddAnimation(0, "tap", false, c.delay);
    for (;;) {
        passed += step;
        state.Update(step);
        // Half a step of tolerance absorbs rounding. The loop ends at the step that should have
        // reached startsAt, and before it the first animation must still be current.
        if (passed > c.startsAt - step / 2) break;
        ASSERT_EQ(state.CurrentAnimationName(0), "idle") << "at " << passed;
    }
    EXPECT_EQ(state.CurrentAnimationName(0), "tap");
    EXPECT_TRUE(queued->IsStarted());
}

// A loop hands over at the end of the cycle it is in: queued at 1.4 s, in the cycle that ends at 2
// s, with a delay of 0.25 s, the second starts at 2.25 s. Once a single animation is over, the
// delay counts from the moment of queueing, so 1.3 + 0.2 = 1.5 s. A negative delay counts as zero.
INSTANTIATE_TEST_SUITE_P(Cases, QueueDelayTest,
                         ::testing::Values(DelayCase{"SingleNoDelay", false, 0, 0, 1},
                                           DelayCase{"SingleWithDelay", false, 0, 0.5f, 1.5f},
                                           DelayCase{"QueuedAfterItEnded", false, 1.3f, 0.2f, 1.5f},
                                           DelayCase{"LoopEndsItsCycle", true, 0, 0, 1},
                                           DelayCase{"LoopInSecondCycle", true, 1.4f, 0.25f, 2.25f},
                                           DelayCase{"NegativeDelayIsZero", false, 0, -3, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AnimationStateTest, AddingToAnEmptyTrackWaitsForTheDelay) {
    // With nothing to wait for, the entry becomes current at once but is not started, so Apply has
    // nothing to show until the delay has passed.
    auto idle = state.AddAnimation(0, "idle", true, 0.3f);
    EXPECT_EQ(state.CurrentAnimationName(0), "idle");
    EXPECT_FALSE(idle->IsStarted());
    EXPECT_FALSE(state.Apply(rig));
    state.Update(0.2f);
    EXPECT_EQ(journal.Take(), Lines{});
    state.Update(0.2f);
    EXPECT_TRUE(idle->IsStarted());
    // Two updates of 0.2 s pass the 0.3 s delay by 0.1 s, which plays in the entry.
    EXPECT_NEAR(idle->TrackTime(), 0.1f, Near);
    EXPECT_EQ(journal.Take(), (Lines{"start:idle", "event:tick"}));
}

TEST_F(AnimationStateTest, LoopCompletesEveryCycleAndSingleOnce) {
    auto idle = state.SetAnimation(0, "idle", true);
    auto tap = state.SetAnimation(1, "tap", false);
    int idleCompletions = 0;
    auto counting = idle->Complete.Add([&](TrackEntry&) { ++idleCompletions; });
    // 70 updates: idle passes 1, 2 and 3 s and stands at 0.5 s in its fourth cycle, while tap
    // stays at its end of 0.25 s.
    Run(3.5f);
    EXPECT_EQ(idleCompletions, 3);
    EXPECT_EQ(idle->CompletionCount(), 3);
    EXPECT_EQ(tap->CompletionCount(), 1);
    EXPECT_TRUE(tap->IsComplete());
    EXPECT_FALSE(tap->HasEnded());  // holds its last pose
    EXPECT_NEAR(tap->AnimationTime(), 0.25f, Near);
    EXPECT_NEAR(idle->AnimationTime(), 0.5f, 1e-3f);
}

TEST_F(AnimationStateTest, SixtyFramesMakeOneCycle) {
    auto idle = state.SetAnimation(0, "idle", true);
    // 1/60 has no exact float value, so 60 steps may add up to a hair less than 1 s; the cycle has
    // to count all the same.
    for (int frame = 0; frame < 60; ++frame) state.Update(1.0f / 60);
    EXPECT_EQ(idle->CompletionCount(), 1);
}

TEST_F(AnimationStateTest, EventsFireOnceEachInOrderEvenInOneLargeStep) {
    state.SetAnimation(0, "idle", true);  // "tick" at 0, "tock" at its end (1 s)
    state.Update(3.5f);
    EXPECT_EQ(journal.Take(),
              (Lines{"start:idle", "event:tick", "event:tock", "complete:idle", "event:tick", "event:tock",
                     "complete:idle", "event:tick", "event:tock", "complete:idle", "event:tick"}));
    state.Update(0.5f);  // exactly to the end of the fourth cycle
    // The end of one cycle is the start of the next, so the next tick already belongs to this
    // update and is not repeated by the one below.
    EXPECT_EQ(journal.Take(), (Lines{"event:tock", "complete:idle", "event:tick"}));
    state.Update(0.5f);
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(AnimationStateTest, EventsInSmallStepsMatchOneLargeStep) {
    AnimationState stepped(GiftBox());
    Journal steppedJournal(stepped);
    stepped.SetAnimation(0, "idle", true);
    // 210 frames of 1/60 s make the same 3.5 s.
    for (int frame = 0; frame < 210; ++frame) stepped.Update(1.0f / 60);
    state.SetAnimation(0, "idle", true);
    state.Update(3.5f);
    EXPECT_EQ(steppedJournal.Take(), journal.Take());
}

TEST_F(AnimationStateTest, EventsCarryTheirDefinitionAndPayload) {
    std::vector<AnimationEvent> seen;
    auto listening = state.EventRaised.Add([&](const AnimationEvent& e) { seen.push_back(e); });
    state.SetAnimation(0, "action_in", false);
    // Longer than the 1.2 s animation, so a second firing would show.
    Run(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Data, GiftBox()->FindEvent("boosters_spawn"));
    EXPECT_FLOAT_EQ(seen[0].Time, 0.6f);
    EXPECT_EQ(seen[0].Int, 3);
}

TEST_F(AnimationStateTest, StartTimeSkipsTheEventsBeforeIt) {
    auto idle = state.SetAnimation(0, "idle", false);
    idle->SetTrackTime(0.5f);
    // Drops the start report. The tick at 0 s does not show afterwards because playback begins
    // beyond it.
    journal.Take();
    EXPECT_NEAR(BoxRotation(), 10, Near);  // shows the start time at once
    state.Update(0.6f);
    EXPECT_EQ(journal.Take(), (Lines{"event:tock", "complete:idle"}));
}

TEST_F(AnimationStateTest, MixZeroSwitchesAtOnce) {
    state.SetAnimation(0, "idle", true);
    state.Update(0.5f);
    EXPECT_NEAR(BoxRotation(), 10, Near);
    auto tap = state.SetAnimation(0, "action_in", false);
    tap->SetMixDuration(0);
    state.Apply(rig);
    // "idle" keyed the box's rotation and "action_in" does not: it is back in the setup pose.
    EXPECT_NEAR(rig.FindBone("box")->Local().Rotation, 0, Near);
    EXPECT_NEAR(rig.FindBone("lid")->Local().Y, 0.6f, Near);
}

TEST_F(AnimationStateTest, MixFadesFromThePreviousPose) {
    state.SetAnimation(0, "idle", true);
    state.Update(0.5f);
    auto tap = state.SetAnimation(0, "tap", false);
    EXPECT_FLOAT_EQ(tap->MixDuration(), 0.2f);  // the data's default
    state.Update(0.1f);                         // half-way through the fade
    state.Apply(rig);
    // The outgoing animation keeps running while it fades: at 0.6 s it gives 10 − 0.1 × 20 = 8
    // degrees, halved to 4.
    EXPECT_NEAR(rig.FindBone("box")->Local().Rotation, 0.5f * (10 - 0.1f * 20), Near);  // "idle" at 0.6 s, fading out
    EXPECT_NEAR(rig.FindBone("box")->Local().X, 0.5f * 0.4f, Near);                     // "tap" at 0.1 s, fading in
    state.Update(0.1f);
    state.Apply(rig);
    // The 0.2 s fade is over, so idle adds nothing more and tap's 0.8 counts in full.
    EXPECT_NEAR(rig.FindBone("box")->Local().Rotation, 0, Near);
    EXPECT_NEAR(rig.FindBone("box")->Local().X, 0.8f, Near);
}

struct ScaleCase {
    const char* name;
    float stateScale;
    float entryScale;
    float expectedTrackTime;  // after 0.2 s
};

class TimeScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TimeScaleTest, MultipliesTheSteps) {
    const ScaleCase& c = GetParam();
    AnimationState state(GiftBox());
    state.SetTimeScale(c.stateScale);
    auto idle = state.SetAnimation(0, "idle", true);
    idle->SetTimeScale(c.entryScale);
    state.Update(0.1f);
    state.Update(0.1f);
    EXPECT_NEAR(idle->TrackTime(), c.expectedTrackTime, Near);
}

// The expected time is 0.2 s times both scales, as in 0.2 × 2 × 1.5 = 0.6. A negative scale counts
// as 0 and does not run time backwards.
INSTANTIATE_TEST_SUITE_P(Cases, TimeScaleTest,
                         ::testing::Values(ScaleCase{"Normal", 1, 1, 0.2f}, ScaleCase{"EntryTwice", 1, 2, 0.4f},
                                           ScaleCase{"StateHalf", 0.5f, 1, 0.1f}, ScaleCase{"Both", 2, 1.5f, 0.6f},
                                           ScaleCase{"EntryFrozen", 1, 0, 0}, ScaleCase{"StateFrozen", 0, 1, 0},
                                           ScaleCase{"NegativeFreezes", -1, 1, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AnimationStateTest, LoopOffAndEndZeroStopAtTheNextUpdate) {
    auto tap = state.SetAnimation(0, "idle", true);
    state.Update(0.3f);
    tap->SetLoop(false);
    tap->SetAnimationEnd(0);
    journal.Take();
    // Track time is already past the new end, so one small update completes the entry, once.
    state.Update(0.01f);
    EXPECT_TRUE(tap->IsComplete());
    EXPECT_EQ(journal.Take(), (Lines{"complete:idle"}));
    state.Update(1);
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(AnimationStateTest, ZeroLengthAnimationCompletesOnItsFirstUpdate) {
    auto flash = state.SetAnimation(0, "flash", false);
    state.AddAnimation(0, "idle", true);
    // One update both completes the empty animation and goes on to the queued one.
    state.Update(0.1f);
    EXPECT_TRUE(flash->IsComplete());
    EXPECT_EQ(state.CurrentAnimationName(0), "idle");
}

TEST_F(AnimationStateTest, UnknownAnimationIsLoggedAndEndsAtOnce) {
    Engine::LogCapture log(Engine::LogLevel::Error);
    auto missing = state.SetAnimation(0, "dance", false);
    // Callers get a usable entry even for an unknown name. Its length is 0, so the next update
    // completes it.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->AnimationName(), "dance");
    EXPECT_TRUE(log.Contains("Skeleton Skeletons/gift_box has no animation \"dance\""));
    state.Update(0.01f);
    EXPECT_TRUE(missing->IsComplete());
    EXPECT_FLOAT_EQ(state.AnimationDuration("dance"), 0);
    EXPECT_FLOAT_EQ(state.AnimationDuration("action_in"), 1.2f);
}

TEST_F(AnimationStateTest, HandlersMayChangeTheStateWhileItReports) {
    state.SetAnimation(0, "tap", false);
    auto chaining = state.Complete.Add([&](TrackEntry& entry) {
        if (entry.AnimationName() == "tap") state.SetAnimation(0, "idle", true);
    });
    journal.Take();
    state.Update(0.3f);
    EXPECT_EQ(state.CurrentAnimationName(0), "idle");
    // No tick here, unlike the queued case: an animation set from a handler does not play the rest
    // of the step that was being reported.
    EXPECT_EQ(journal.Take(), (Lines{"event:tock", "complete:tap", "end:tap", "start:idle"}));
}

TEST_F(AnimationStateTest, NewDataClearsTheTracksAndKeepsTheListeners) {
    auto idle = state.SetAnimation(0, "idle", true);
    state.SetData(GiftBox());
    EXPECT_TRUE(idle->HasEnded());
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    journal.Take();
    state.SetAnimation(0, "tap", false);
    EXPECT_EQ(journal.Take(), (Lines{"start:tap"}));
}

TEST(AnimationStateLifeTest, EntriesOutliveTheirStateAsEnded) {
    std::shared_ptr<TrackEntry> entry;
    {
        // The shared pointer outside outlives this scope; destroying the state marks the entry as
        // ended but leaves its name readable.
        AnimationState state(GiftBox());
        entry = state.SetAnimation(0, "idle", true);
    }
    EXPECT_TRUE(entry->HasEnded());
    EXPECT_EQ(entry->AnimationName(), "idle");
}

TEST(AnimationStateLifeTest, BadTrackIsAProgrammingError) {
    AnimationState state(GiftBox());
    // Valid tracks run from 0 to MaxTrack, and a number beyond either end throws where an unknown
    // animation name is merely logged.
    EXPECT_THROW(state.SetAnimation(-1, "idle", true), std::out_of_range);
    EXPECT_THROW(state.AddAnimation(AnimationState::MaxTrack + 1, "idle", true), std::out_of_range);
}

}  // namespace
}  // namespace Skeleton
