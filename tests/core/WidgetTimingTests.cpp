// The widgets that count time: the gradual counter, the time lock, the countdown and the throttled button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Widgets/CountdownAction.h"
#include "core/Widgets/GradualCounterLabel.h"
#include "core/Widgets/ThrottledButton.h"
#include "core/Widgets/TimeLock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

// A counter label on the harness canvas that records what it shows and when it settles.
class CounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        Engine::Node& node = UI::RectTransform::CreateChild(ui.Root(), "Counter").GetNode();
        label = &node.AddComponent<UI::Label>();
        counter = &node.AddComponent<GradualCounterLabel>();
        // Records the text on the label, not the counter's value, so the tests see the template
        // applied and can tell when a value changed without being shown.
        updated = counter->LabelUpdated.Add([this] { shown.push_back(label->Text()); });
        settled = counter->LabelSettled.Add([this] { ++settledCount; });
    }

    // The counts every caller in the game starts.
    void CountTo(int target) { counter->UpdateGradually(target, 0, 0, 0.1f, 0, 1); }
    // Steps of exactly one interval, without the frame loop.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) counter->Advance(0.1f);
    }

    UI::UiHarness ui;
    UI::Label* label = nullptr;
    GradualCounterLabel* counter = nullptr;
    std::vector<std::string> shown;
    int settledCount = 0;
    // Declared last, so the connections are destroyed before the harness that owns the counter's
    // node.
    Engine::Connection updated, settled;
};

TEST_F(CounterTest, CountTowardTheShownValueDoesNothing) {
    CountTo(0);
    EXPECT_FALSE(counter->Counting());
    Steps(5);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(settledCount, 0);
}

// A change of 1000 is spread over one second at 0.1 s an interval: ten steps of 100. This test
// runs real frames, where most of the others call Advance directly.
TEST_F(CounterTest, LargeChangeTakesOneSecondInTenStepsOnTheFrameLoop) {
    const double start = Engine::Time::TimeSinceStart();
    double settledAt = 0;
    auto atSettle = counter->LabelSettled.Add([&] { settledAt = Engine::Time::TimeSinceStart() - start; });
    CountTo(1000);
    ui.RunFor(1.5);
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"}));
    EXPECT_EQ(settledCount, 1);
    // Ten intervals of 0.1 s; each may run into one more frame, whose overshoot is dropped.
    const double frame = 1.0 / Engine::Time::TargetFrameRate();
    // The lower bound allows only for rounding. At 60 frames a second the upper one is 1 + 10/60,
    // about 1.17 s.
    EXPECT_GE(settledAt, 1.0 - 1e-6);
    EXPECT_LE(settledAt, 1.0 + 10 * frame + 1e-6);
    EXPECT_EQ(counter->Value(), 1000);
}

TEST_F(CounterTest, SmallChangeCountsOneByOne) {
    CountTo(5);
    Steps(5);
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(settledCount, 1);
}

TEST_F(CounterTest, TruncatedStepsMaySkipANumberButEndOnTheTarget) {
    CountTo(3);
    Steps(2);
    EXPECT_EQ(settledCount, 0);
    Steps(1);  // 0.3 s
    // Three steps leave two entries: one step raised no update, and 2 was never shown. The last
    // step still lands on the target.
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(settledCount, 1);
}

TEST_F(CounterTest, CountsDownToo) {
    counter->SetValue(10);
    // Drops anything recorded while the starting value was set, so only the count itself is
    // compared.
    shown.clear();
    CountTo(7);
    Steps(3);
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7"}));
}

TEST_F(CounterTest, SettingTheValueDuringACountSettlesOnce) {
    CountTo(100);
    Steps(2);
    // Setting a value during a count ends it and raises LabelSettled at once; with no count
    // running, as with 43 below, it raises none.
    counter->SetValue(42);
    EXPECT_EQ(label->Text(), "42");
    EXPECT_EQ(settledCount, 1);
    // Taken after SetValue, so any update from that call is not mistaken for the count going on.
    const auto seen = shown.size();
    Steps(10);
    EXPECT_EQ(shown.size(), seen) << "the count stopped";
    EXPECT_EQ(settledCount, 1);
    counter->SetValue(43);
    EXPECT_EQ(settledCount, 1) << "no count was running";
}

TEST_F(CounterTest, TemplateDelayAndQuietUpdates) {
    counter->SetTemplate("{0} coins");
    counter->UpdateGradually(2, 0.25f, 0, 0.1f, 0, 0);
    Steps(2);  // 0.2 s of delay left, then 0.1 s
    EXPECT_TRUE(shown.empty());
    Steps(4);
    EXPECT_EQ(shown, (std::vector<std::string>{"1 coins", "2 coins"}));
    // A quiet update changes the value but leaves the label at the last text it showed.
    counter->UpdateValueQuietly(7);
    EXPECT_EQ(counter->Value(), 7);
    EXPECT_EQ(label->Text(), "2 coins");
}

TEST_F(CounterTest, StepLargerThanTheDifferenceStillEndsOnTheTarget) {
    // A step of 10 toward a target of 3 must stop at 3. The loop is capped at ten rounds so that a
    // count that never ends fails the test and does not hang it.
    counter->UpdateGradually(3, 0, 0.5f, 0.1f, 10, 0);
    for (int i = 0; i < 10 && counter->Counting(); ++i) counter->Advance(0.25f);
    EXPECT_EQ(counter->Value(), 3);
    EXPECT_EQ(settledCount, 1);
}

TEST_F(CounterTest, StopHaltsWhereItStandsRaisingNothing) {
    CountTo(100);
    Steps(3);
    counter->Stop();
    Steps(10);
    // Three steps of 10 give 30. Unlike SetValue, Stop ends the count without raising
    // LabelSettled.
    EXPECT_EQ(counter->Value(), 30);
    EXPECT_EQ(settledCount, 0);
}

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsole(false); }
    // The time scale is global and outlives the fixture, so a test that paused the game must not
    // leave later tests paused.
    void TearDown() override { Engine::Time::SetTimeScale(1); }
    UI::UiHarness ui;
};

TEST_F(TimeTest, TimeLockLetsOneSignalThroughPerWaitOfGameTime) {
    TimeLock lock(3);
    EXPECT_FALSE(lock.Signal()) << "the game has not run for 3 s yet";
    ui.RunFor(3.1);
    EXPECT_TRUE(lock.Signal());
    EXPECT_FALSE(lock.Signal());
    ui.RunFor(2.0);
    EXPECT_FALSE(lock.Signal());
    ui.RunFor(1.1);
    EXPECT_TRUE(lock.Signal());
    // Paused, game time stands still: nothing more gets through.
    Engine::Time::SetTimeScale(0);
    ui.RunFor(10);
    EXPECT_FALSE(lock.Signal());
    Engine::Time::SetTimeScale(1);
    ui.RunFor(3.1);
    EXPECT_TRUE(lock.Signal());
}

// The count goes from 2 to 1, 0 and -1. The action runs from 0 downward, and the count is not
// reset afterwards.
TEST(CountdownActionTest, RunsOnTheCountAndOnEverySignalAfter) {
    int runs = 0;
    CountdownAction countdown(2, [&] { ++runs; });
    countdown.Signal();
    EXPECT_EQ(runs, 0);
    countdown.Signal();
    EXPECT_EQ(runs, 1);
    countdown.Signal();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(countdown.CurrentCount, -1);
    EXPECT_EQ(countdown.InitialCount, 2);
}

TEST_F(TimeTest, ThrottledButtonLocksForItsTimeoutAfterAClick) {
    UI::RectTransform& rect = UI::RectTransform::CreateChild(ui.Root(), "Play");
    rect.SetSizeDelta({200, 100});
    rect.GetNode().AddComponent<UI::Image>();
    auto& button = rect.GetNode().AddComponent<UI::Button>();
    int clicks = 0;
    auto counted = button.OnClick().AddListener([&] { ++clicks; });
    rect.GetNode().AddComponent<ThrottledButton>().SetTimeout(1);
    ui.Step();

    ASSERT_TRUE(ui.Click("/UI/Play"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Interactable());
    // The click itself still reports success while the button is locked; only the listener is not
    // called.
    ASSERT_TRUE(ui.Click("/UI/Play"));
    EXPECT_EQ(clicks, 1) << "locked";
    // 0.8 s and then 1.1 s in all fall on either side of the 1 s timeout.
    ui.RunFor(0.8);
    EXPECT_FALSE(button.Interactable());
    ui.RunFor(0.3);
    EXPECT_TRUE(button.Interactable());
    ASSERT_TRUE(ui.Click("/UI/Play"));
    EXPECT_EQ(clicks, 2);

    // The lock runs on game time, and ends at once when the button goes away.
    Engine::Time::SetTimeScale(0);
    // The click above has locked the button again. With the scale at 0, two seconds of frames add
    // no game time, so the lock holds.
    ui.RunFor(2);
    EXPECT_FALSE(button.Interactable());
    // Deactivating the node unlocks the button although no game time has passed. Otherwise it
    // could come back disabled with nothing left to release it.
    rect.GetNode().SetActive(false);
    EXPECT_TRUE(button.Interactable());
    rect.GetNode().SetActive(true);
    Engine::Time::SetTimeScale(1);
    // Runs past the timeout to show that the abandoned lock leaves nothing behind that disables
    // the button.
    ui.RunFor(1.5);
    EXPECT_TRUE(button.Interactable());
}

}  // namespace
}  // namespace Tidewell
