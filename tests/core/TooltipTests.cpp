// Tooltips on a real canvas: opening and closing with their animations, the disabled state, the automatic
// closes (time, press outside, wheel over the list), the invoker, dynamic content and the text tooltip helper.
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Widgets/Tooltips/DynamicTooltip.h"
#include "core/Widgets/Tooltips/ShowTextTooltip.h"
#include "core/Widgets/Tooltips/TextTooltip.h"
#include "core/Widgets/Tooltips/Tooltip.h"
#include "core/Widgets/Tooltips/TooltipInvoker.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

using State = BaseTooltip::TooltipState;

// Gives each test a canvas with one closed tooltip at "/UI/Tip". Time advances only through Step
// and RunFor, so the checks fall at chosen moments within an animation.
class TooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        tip = &Make<Tooltip>("Tip", {300, 120}, {0, 300});
        ui.Step();
    }
    // The time scale is global, and a test that ended while paused would otherwise stop the timers
    // of the next one.
    void TearDown() override { Engine::Time::SetTimeScale(1); }

    // Builds a child of the canvas root. The image and the canvas group are put on the node before
    // T, so both are present when the tooltip component is added.
    template <class T>
    T& Make(const std::string& name, Render::Vector2 size, Render::Vector2 position) {
        UI::RectTransform& rect = UI::RectTransform::CreateChild(ui.Root(), name);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        rect.GetNode().AddComponent<UI::Image>();
        rect.GetNode().AddComponent<UI::CanvasGroup>();
        return rect.GetNode().AddComponent<T>();
    }
    // Makes a plain element that serves as a target for presses, reached as "/UI/" followed by its
    // name.
    UI::RectTransform& Box(const std::string& name, Render::Vector2 size, Render::Vector2 position) {
        UI::RectTransform& rect = UI::RectTransform::CreateChild(ui.Root(), name);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        rect.GetNode().AddComponent<UI::Image>();
        return rect;
    }
    Render::Input& Input() { return ui.GetGraphics().GetInput(); }
    // The result is dereferenced directly, so the path must name an element present on the canvas.
    Render::Vector2 Centre(const std::string& path) { return *ui.Events().ScreenPointOf(path); }
    // Asks whether the node is active, not which state the tooltip is in: a closing tooltip is
    // already Closed but stays shown until its animation ends.
    bool Shown(const BaseTooltip& tooltip) const { return tooltip.GetNode().ActiveSelf(); }

    UI::UiHarness ui{TIDEWELL_CONFIG_DIR};
    // Works on the runtime of the harness, so it is declared after it and destroyed before it.
    Tween::TweenManager tweens{ui.GetRuntime()};
    Tooltip* tip = nullptr;
};

TEST_F(TooltipTest, StartsClosedAndHidden) {
    EXPECT_EQ(tip->State(), State::Closed);
    EXPECT_FALSE(Shown(*tip));
}

TEST_F(TooltipTest, OpensWithItsPopAndHidesWhenTheShrinkEnds) {
    // The argument is the time until the tooltip closes by itself, and 0 means that it stays. The
    // state changes within the call, while the animation takes the following frames.
    tip->ToggleState(0);
    EXPECT_EQ(tip->State(), State::Opened);
    EXPECT_TRUE(Shown(*tip));
    ui.RunFor(0.06);
    EXPECT_GT(tip->GetNode().LocalScale().x, 0.7f);
    ui.RunFor(0.3);
    EXPECT_NEAR(tip->GetNode().LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(tip->GetComponent<UI::CanvasGroup>()->Alpha(), 1, 1e-4f);

    tip->ToggleState(0);
    EXPECT_EQ(tip->State(), State::Closed);
    ui.RunFor(0.1);
    EXPECT_TRUE(Shown(*tip)) << "still shrinking";
    ui.RunFor(0.2);
    EXPECT_FALSE(Shown(*tip));
    // The shrink stops at scale 0.7 and alpha 0.1 rather than at nothing. Deactivating the node is
    // what finally takes the tooltip off the screen.
    EXPECT_NEAR(tip->GetNode().LocalScale().x, 0.7f, 1e-4f);
    EXPECT_NEAR(tip->GetComponent<UI::CanvasGroup>()->Alpha(), 0.1f, 1e-4f);
}

TEST_F(TooltipTest, DisabledIgnoresTogglesUntilCleared) {
    tip->SetDisabled(true);
    EXPECT_EQ(tip->State(), State::Disabled);
    tip->ToggleState(0);
    EXPECT_EQ(tip->State(), State::Disabled);
    EXPECT_FALSE(Shown(*tip));
    tip->SetDisabled(false);
    EXPECT_EQ(tip->State(), State::Closed);
    tip->ToggleState(0);
    EXPECT_EQ(tip->State(), State::Opened);

    // Disabling an open tooltip closes it with its animation first.
    ui.RunFor(0.3);
    tip->SetDisabled(true);
    // The state is Disabled at once, though the tooltip remains visible until the hide has run.
    EXPECT_EQ(tip->State(), State::Disabled);
    EXPECT_TRUE(Shown(*tip));
    ui.RunFor(0.3);
    EXPECT_FALSE(Shown(*tip));
    tip->SetDisabled(true);  // the value it has: nothing
    EXPECT_EQ(tip->State(), State::Disabled);
}

TEST_F(TooltipTest, AutoCloseCountsGameTime) {
    tip->ToggleState(2);
    ui.RunFor(1.9);
    EXPECT_TRUE(tip->Opened());
    // Paused, the timer stands still, while the animations (real time) still finish.
    Engine::Time::SetTimeScale(0);
    // Of the 2 seconds, 1.9 are used up, so about 0.1 must still be left after five seconds at
    // scale 0. The tolerance allows for the length of a frame.
    ui.RunFor(5);
    EXPECT_TRUE(tip->Opened());
    EXPECT_NEAR(tip->AutoClosingTimeLeft(), 0.1f, 0.02f);
    Engine::Time::SetTimeScale(1);
    // 0.2 seconds exceed the 0.1 left on the timer. The further 0.3 seconds below give the hide
    // time to finish.
    ui.RunFor(0.2);
    EXPECT_EQ(tip->State(), State::Closed);
    ui.RunFor(0.3);
    EXPECT_FALSE(Shown(*tip));
}

TEST_F(TooltipTest, WithoutAutoCloseTimeItStaysOpen) {
    tip->ToggleState(0);
    ui.RunFor(10);
    EXPECT_TRUE(tip->Opened());
    EXPECT_TRUE(Shown(*tip));
}

TEST_F(TooltipTest, OpeningDuringTheHideKillsTheHide) {
    tip->ToggleState(0);
    ui.RunFor(0.3);
    tip->ToggleState(0);
    // The hide is caught 0.05 seconds in. Had it survived the reopening, its end would have
    // deactivated the node well within the second that follows.
    ui.RunFor(0.05);
    tip->ToggleState(0);
    EXPECT_TRUE(tip->Opened());
    ui.RunFor(1);
    EXPECT_TRUE(Shown(*tip)) << "the hide's end did not deactivate it";
    EXPECT_NEAR(tip->GetNode().LocalScale().x, 1, 1e-4f);
}

TEST_F(TooltipTest, AutoClosingTooltipClosesOnAPressOutsideOnly) {
    // This switch concerns presses outside the tooltip and is independent of the closing time,
    // which is 0 here.
    tip->SetAutoClosing(true);
    Box("Elsewhere", {100, 100}, {0, -300});
    tip->ToggleState(0);
    ui.Step();
    // Injected input is taken up by the next Step, so press and release each get a frame of their
    // own.
    Input().InjectPointerDown(Centre("/UI/Tip"));
    ui.Step();
    Input().InjectPointerUp(Centre("/UI/Tip"));
    ui.Step();
    EXPECT_TRUE(tip->Opened()) << "a press on the tooltip";
    // Only the press is injected, because the tooltip closes on it without waiting for the
    // release.
    Input().InjectPointerDown(Centre("/UI/Elsewhere"));
    ui.Step();
    EXPECT_EQ(tip->State(), State::Closed);
}

TEST_F(TooltipTest, WithoutAutoClosingAPressOutsideKeepsItOpen) {
    Box("Elsewhere", {100, 100}, {0, -300});
    tip->ToggleState(0);
    ASSERT_TRUE(ui.Click("/UI/Elsewhere"));
    EXPECT_TRUE(tip->Opened());
}

TEST_F(TooltipTest, WheelOverItsScrollListCloses) {
    UI::RectTransform& list = Box("List", {400, 300}, {0, -200});
    tip->SetScrollRect(&list.GetNode().AddComponent<UI::ScrollRect>());
    Box("Elsewhere", {100, 100}, {250, 500});
    tip->ToggleState(0);
    ui.Step();
    Input().InjectPointerMove(Centre("/UI/Elsewhere"));
    // The wheel turns while the pointer is away from the list, which must not close the tooltip.
    Input().InjectWheel({0, 1});
    ui.Step();
    EXPECT_TRUE(tip->Opened()) << "the wheel elsewhere";
    Input().InjectPointerMove(Centre("/UI/List"));
    // The pointer is now over the list, but the earlier wheel movement was used up in its own
    // frame and does not count again.
    ui.Step();
    EXPECT_TRUE(tip->Opened()) << "no wheel";
    Input().InjectWheel({0, -1});
    ui.Step();
    EXPECT_EQ(tip->State(), State::Closed);
}

TEST_F(TooltipTest, InvokerTogglesOnClickAndClosesOnAPressElsewhere) {
    UI::RectTransform& info = Box("Info", {80, 80}, {0, -100});
    auto& invoker = info.GetNode().AddComponent<TooltipInvoker>();
    invoker.SetTooltip(tip);
    invoker.SetAutoClosingTime(3);
    Box("Elsewhere", {100, 100}, {0, -400});
    ui.Step();

    ASSERT_TRUE(ui.Click("/UI/Info"));
    EXPECT_TRUE(tip->Opened());
    // The invoker hands its own closing time to the tooltip. The tolerance covers the frames that
    // the click takes.
    EXPECT_NEAR(tip->AutoClosingTimeLeft(), 3, 0.05f);
    // The press and the click that follows must not both act: if the press closed the tooltip as
    // one outside it, the click would open it again.
    ASSERT_TRUE(ui.Click("/UI/Info"));
    EXPECT_EQ(tip->State(), State::Closed);
    ASSERT_TRUE(ui.Click("/UI/Info"));
    EXPECT_TRUE(tip->Opened());
    // The tooltip closes here although the test never switched its automatic closing on.
    ASSERT_TRUE(ui.Click("/UI/Elsewhere"));
    EXPECT_EQ(tip->State(), State::Closed);
    ASSERT_TRUE(ui.Click("/UI/Info"));
    ui.RunFor(3.1);
    EXPECT_EQ(tip->State(), State::Closed) << "its auto-close time";
}

// A quick tap presses and releases within one frame: the press that opens an auto-closing tooltip is not
// taken for a press outside it, while the next one outside still closes it.
TEST_F(TooltipTest, AOneFrameTapOpensAnAutoClosingTooltipThatStaysOpen) {
    tip->SetAutoClosing(true);
    UI::RectTransform& info = Box("Info", {80, 80}, {0, -100});
    info.GetNode().AddComponent<TooltipInvoker>().SetTooltip(tip);
    Box("Elsewhere", {100, 100}, {0, -400});
    ui.Step();

    ASSERT_TRUE(ui.Click("/UI/Info"));
    // One more frame, in which a press wrongly taken for one outside would show its effect.
    ui.Step();
    EXPECT_TRUE(tip->Opened());
    ASSERT_TRUE(ui.Click("/UI/Elsewhere"));
    EXPECT_EQ(tip->State(), State::Closed);
}

TEST_F(TooltipTest, InvokerWithoutTooltipDoesNothing) {
    Box("Info", {80, 80}, {0, -100}).GetNode().AddComponent<TooltipInvoker>();
    ui.Step();
    EXPECT_TRUE(ui.Click("/UI/Info"));
    ui.Step();
}

TEST_F(TooltipTest, DynamicTooltipRebuildsItsContentOnEveryOpening) {
    const TestKit::TempFolder folder{"tooltip"};
    // The "_container" entry refers to the child by its name, "Content", which is the node the
    // builder receives.
    folder.Write("Dynamic.json", R"({
        "name": "Dynamic", "sizeDelta": [300, 200],
        "components": { "Image": {}, "CanvasGroup": {}, "DynamicTooltip": { "_container": "Content" } },
        "children": [ { "name": "Content" } ] })");
    // Reads layouts from the test's own folder but shares the harness's registry of component
    // types.
    UI::LayoutLoader loader(folder, ui.Registry());
    auto made = loader.Instantiate("Dynamic", ui.Root());
    ASSERT_TRUE(made) << made.Error();
    auto* dynamic = made.RootComponent<DynamicTooltip>();
    ASSERT_NE(dynamic, nullptr);
    ASSERT_NE(dynamic->Container(), nullptr);
    int builds = 0;
    // The builder captures local variables by reference, so it may run only while this test does.
    dynamic->Initialize([&](Engine::Node& container) {
        ++builds;
        EXPECT_EQ(container.Name(), "Content");
        EXPECT_TRUE(dynamic->Opened()) << "built as it opens";
    });
    // Three openings and three closings give exactly three builds, so neither closing nor
    // Initialize itself builds the content.
    for (int i = 0; i < 3; ++i) {
        dynamic->ToggleState(0);
        ui.RunFor(0.3);
        dynamic->ToggleState(0);
        ui.RunFor(0.3);
    }
    EXPECT_EQ(builds, 3);
}

TEST_F(TooltipTest, ShowTextTooltipOpensAMessageAboveTheElement) {
    UI::RectTransform& element = Box("Copy", {200, 80}, {-100, -200});
    ui.Step();
    TextTooltip* text = ShowTextTooltip(ui.Loader(), element, "Copied!", 2);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->Opened());
    ASSERT_NE(text->Text(), nullptr);
    EXPECT_EQ(text->Text()->Text(), "Copied!");
    // Lets the opening animation finish before the rectangles are measured.
    ui.RunFor(0.3);
    const auto tooltipRect = text->GetComponent<UI::RectTransform>()->ScreenRect();
    const auto elementRect = element.ScreenRect();
    // Screen y runs down: the tooltip's bottom sits just above the element's top, centred over it.
    EXPECT_NEAR(tooltipRect.max.y, elementRect.min.y - 10, 1);
    EXPECT_NEAR(tooltipRect.Center().x, elementRect.Center().x, 1);
    // With the 0.3 seconds above this makes 2.3, past the 2 seconds given as the closing time.
    ui.RunFor(2);
    EXPECT_FALSE(text->Opened());
}

}  // namespace
}  // namespace Tidewell
