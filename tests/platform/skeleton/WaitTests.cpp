/*
 * Moves an AnimationState by hand to check the waits for completion and for an event, both polled
 * through KeepWaiting and awaited in a routine. state.Update advances the animation and may
 * release a wait; a waiting routine goes on only at the following runtime.Step, so the tests call
 * them in that order.
 */
#include "SkeletonTestData.h"

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/engine/Runtime.h"
#include "platform/skeleton/WaitForAnimationComplete.h"
#include "platform/skeleton/WaitForAnimationEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Skeleton {
namespace {

using Testing::GiftBox;

// Members are destroyed in reverse order: the state first, then the host, and the runtime last.
class WaitTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::RoutineHost host;
    AnimationState state{GiftBox()};
};

// The entry is taken by value so that the coroutine frame keeps it alive while suspended; the
// counter is a reference and must outlive the routine.
Engine::Routine AwaitComplete(std::shared_ptr<TrackEntry> entry, int& resumed) {
    co_await WaitForAnimationComplete(std::move(entry));
    ++resumed;
}

TEST_F(WaitTest, CompletionReleasesTheWait) {
    int resumed = 0;
    auto open = state.SetAnimation(0, "action_in", false);
    host.StartRoutine(AwaitComplete(open, resumed));
    state.Update(1.1f);
    runtime.Step();
    EXPECT_EQ(resumed, 0);
    state.Update(0.1f);
    runtime.Step();
    EXPECT_EQ(resumed, 1);
}

// One idle cycle lasts 1 second. The wait begins at 1.5, inside the second cycle, so 1.9 still
// waits and 2.0 releases. Reset arms it again for a later cycle end.
TEST_F(WaitTest, ALoopReleasesAtTheEndOfItsRunningCycle) {
    auto idle = state.SetAnimation(0, "idle", true);
    state.Update(1.5f);
    WaitForAnimationComplete wait(idle);
    EXPECT_TRUE(wait.KeepWaiting());
    state.Update(0.4f);
    EXPECT_TRUE(wait.KeepWaiting());
    state.Update(0.1f);
    EXPECT_FALSE(wait.KeepWaiting());
    wait.Reset();
    EXPECT_TRUE(wait.KeepWaiting());
}

TEST_F(WaitTest, AnEntryThatCannotCompleteReleasesAtOnce) {
    auto tap = state.SetAnimation(0, "tap", false);
    state.Update(1);
    EXPECT_FALSE(WaitForAnimationComplete(tap).KeepWaiting());  // completed before the wait

    auto open = state.SetAnimation(0, "action_in", false);
    WaitForAnimationComplete wait(open);
    EXPECT_TRUE(wait.KeepWaiting());
    state.ClearTracks();
    EXPECT_FALSE(wait.KeepWaiting());  // taken away: the routine goes on
}

Engine::Routine AwaitEvent(WaitForAnimationEvent& wait, int& resumed) {
    co_await wait;
    ++resumed;
}

TEST_F(WaitTest, NamedEventReleasesTheWaitOnce) {
    int resumed = 0;
    // Listening starts in the constructor, before the routine awaits, which the subscriber count
    // on the next line confirms.
    WaitForAnimationEvent spawned(state, "boosters_spawn");
    EXPECT_EQ(state.EventRaised.Count(), 1u);
    host.StartRoutine(AwaitEvent(spawned, resumed));
    state.SetAnimation(0, "action_in", false);
    state.Update(0.5f);
    runtime.Step();
    EXPECT_EQ(resumed, 0);
    state.Update(0.2f);
    EXPECT_TRUE(spawned.Fired());
    EXPECT_EQ(spawned.Event().Int, 3);
    EXPECT_EQ(state.EventRaised.Count(), 0u);  // stopped listening at the first firing
    runtime.Step();
    EXPECT_EQ(resumed, 1);
}

TEST_F(WaitTest, EventWaitByDefinition) {
    // The event is keyed at the very end of idle: 0.9 is too early, and the step to 1.0 must still
    // raise it.
    WaitForAnimationEvent tock(state, *GiftBox()->FindEvent("tock"));
    state.SetAnimation(0, "idle", false);
    state.Update(0.9f);
    EXPECT_TRUE(tock.KeepWaiting());
    state.Update(0.1f);
    EXPECT_FALSE(tock.KeepWaiting());
}

}  // namespace
}  // namespace Skeleton
