/*
 * Drives a scrolling list frame by frame and checks where its content lands after direct
 * positioning, a fling, a set velocity, an elastic pull and a scrollbar move. The fixture builds a
 * fresh list for each test and steps it once; the tests then read the content's anchored y, which
 * is 0 at the top and 700 at the bottom. Injected pointer input and inertia advance with the
 * harness's steps, while a position that is set can be read back at once.
 */
#include "UiTestSupport.h"

#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

#include <cmath>
#include <vector>

namespace UI::Testing {
namespace {

// A 300×300 vertical list at the screen's centre; its content is 1000 tall, pinned to the top, so it
// can move 700 up (normalised 1 at the top, 0 at the bottom).
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        RectTransform& list = Element(ui.Root(), "List", {300, 300});
        list.GetNode().AddComponent<Image>();
        list.GetNode().AddComponent<RectMask>();
        content = &RectTransform::CreateChild(list.GetNode(), "Content");
        // The content hangs from the list's top edge and stretches across its width, so a growing
        // anchored y moves it up.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll = &list.GetNode().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        ui.Step();
    }

    float Y() const { return content->AnchoredPosition().y; }

    UiHarness ui;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionGetAndSet) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 700, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5f);
    // With 700 of travel, 0.25 puts the content at (1 − 0.25) × 700 = 525.
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(Y(), 525, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, ValueChangedReportsEachMove) {
    std::vector<float> seen;
    auto subscription = scroll->OnValueChanged().AddListener([&](Render::Vector2 p) { seen.push_back(p.y); });
    scroll->SetVerticalNormalizedPosition(0.5f);
    ui.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.5f, 1e-4f);
    ui.Step();
    EXPECT_EQ(seen.size(), 1u) << "nothing moved";
}

TEST_F(ScrollRectTest, ClampedFlingGlidesAndStopsInsideTheBounds) {
    scroll->SetMovementType(MovementType::Clamped);
    // The finger moves up the screen, which is negative y there, but the content's anchored y
    // grows, so the fling heads for 700.
    ui.Drag("/UI/List", {0, -300}, 5);
    const float released = Y();
    EXPECT_GT(scroll->Velocity().y, 500) << "the fling keeps the finger's speed";
    float previous = released;
    for (int frame = 0; frame < 300; ++frame) {
        ui.Step();
        // A frame may advance or stand still; the 1e-3 only absorbs rounding, so a bounce back
        // from the end would fail here.
        EXPECT_GE(Y(), previous - 1e-3f);
        EXPECT_LE(Y(), 700 + 1e-3f);
        previous = Y();
    }
    EXPECT_GT(Y(), released + 10) << "inertia carried it on";
    EXPECT_EQ(scroll->Velocity().y, 0) << "and it came to rest";
}

TEST_F(ScrollRectTest, InertiaDeceleratesAndStopMovementStopsIt) {
    scroll->SetMovementType(MovementType::Unrestricted);
    scroll->SetVelocity({0, 1000});
    ui.Step();
    const float first = scroll->Velocity().y;
    EXPECT_LT(first, 1000);
    EXPECT_GT(first, 900);
    // Velocity falls by the deceleration rate per second.
    ui.RunFor(1.0);
    // The second is counted from `first`, itself read after one step: a first of 960 should leave
    // about 129.6, give or take 19.2.
    EXPECT_NEAR(scroll->Velocity().y, first * 0.135f, first * 0.02f);
    const float at = Y();
    scroll->StopMovement();
    ui.Step(5);
    EXPECT_FLOAT_EQ(Y(), at);
}

TEST_F(ScrollRectTest, ElasticPullPastTheEndSpringsBack) {
    ui.GetGraphics().GetInput().InjectPointerDown({360, 640});
    ui.Step();
    // Four moves of 50 take the pointer from 640 to 840, past the list's lower edge at 790, and
    // the drag has to keep hold of the content.
    for (int i = 1; i <= 4; ++i) {
        ui.GetGraphics().GetInput().InjectPointerMove({360, 640.0f + 50.0f * static_cast<float>(i)});
        ui.Step();
    }
    EXPECT_LT(Y(), -20) << "pulled down past the top";
    EXPECT_GT(Y(), -200) << "less than the finger moved";
    ui.GetGraphics().GetInput().InjectPointerUp({360, 840});
    ui.Step();
    ui.RunFor(1.0);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ScrollbarShowsAndMovesThePosition) {
    RectTransform& bar = Element(ui.Root(), "Bar", {20, 300}, {160, 0});
    RectTransform& handle = RectTransform::CreateChild(bar.GetNode(), "Handle");
    handle.SetSizeDelta({0, 0});
    handle.GetNode().AddComponent<Image>();
    auto& scrollbar = bar.GetNode().AddComponent<Scrollbar>();
    scrollbar.SetDirection(Direction::BottomToTop);
    scrollbar.SetHandleRect(&handle);
    scroll->SetVerticalScrollbar(&scrollbar);
    ui.Step();
    EXPECT_NEAR(scrollbar.Size(), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(scrollbar.Value(), 1);
    // The handle covers 300 / 1000 = 0.3 of the bar and sits at its upper end for value 1, so its
    // lower anchor is 1 − 0.3 = 0.7.
    EXPECT_NEAR(handle.AnchorMin().y, 0.7f, 1e-4f);
    // Moving the bar must shift the content with no step between; the opposite direction is read
    // after a step.
    scrollbar.SetValue(0);
    EXPECT_NEAR(Y(), 700, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    ui.Step();
    EXPECT_NEAR(scrollbar.Value(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace UI::Testing
