/*
 * Checks the arithmetic of the vertical, horizontal and grid layout groups and of the size fitter
 * on a 400×300 panel. Each test adds a group to the panel, creates the children and then lays them
 * out, either by forcing a rebuild or by running a frame. Results are compared as rectangles in
 * the panel's own space, where y grows upwards, so later rows have smaller y. The driven flags
 * tell which properties the layout has taken over.
 */
#include "UiTestSupport.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <vector>

namespace UI::Testing {
namespace {

// A child's rect in its parent's local space.
LocalRect InParent(const RectTransform& parent, const RectTransform& child) {
    // Corner 0 is the lower left and corner 2 the upper right, so two converted points are enough
    // as long as neither rect is rotated against the other.
    const auto corners = child.LocalCorners();
    const Render::Vector2 min = parent.FromLocalOf(child, corners[0]);
    const Render::Vector2 max = parent.FromLocalOf(child, corners[2]);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void ExpectRect(const LocalRect& got, const LocalRect& expected) {
    EXPECT_NEAR(got.x, expected.x, 1e-3f);
    EXPECT_NEAR(got.y, expected.y, 1e-3f);
    EXPECT_NEAR(got.width, expected.width, 1e-3f);
    EXPECT_NEAR(got.height, expected.height, 1e-3f);
}

class LayoutGroupTest : public ::testing::Test {
protected:
    // A 400×300 panel (x -200..200, y -150..150) with children of the given sizes.
    std::vector<RectTransform*> Children(int count, Render::Vector2 size) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i)
            children.push_back(&Element(panel->GetNode(), "Item" + std::to_string(i), size));
        return children;
    }

    UiHarness ui;
    // Must stay below ui: members are initialised in order of declaration, and this one calls
    // ui.Root().
    RectTransform* panel = &Element(ui.Root(), "Panel", {400, 300});
};

TEST_F(LayoutGroupTest, VerticalStacksWithPaddingSpacingAndAlignment) {
    auto& group = panel->GetNode().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the width loses 10 + 20, and the first child starts
    // 30 below the top.
    group.SetPadding({10, 20, 30, 0});
    group.SetSpacing(5);
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildAlignment(Alignment::UpperCenter);
    const auto items = Children(3, {100, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Centred in the 370 wide inner space starting at x -190: x -195 + 135 = -55.
    ExpectRect(InParent(*panel, *items[0]), {-55, 80, 100, 40});
    // The first child's top edge is 150 - 30 = 120, so it spans 80..120. Each next one lies 40 + 5
    // lower: 35, then -10.
    ExpectRect(InParent(*panel, *items[1]), {-55, 35, 100, 40});
    ExpectRect(InParent(*panel, *items[2]), {-55, -10, 100, 40});
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 30 + 3 * 40 + 2 * 5);
}

TEST_F(LayoutGroupTest, HorizontalSharesSurplusByFlexibleSize) {
    auto& group = panel->GetNode().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    // Off, so that the flexible width alone decides who gets the surplus.
    group.SetChildForceExpandWidth(false);
    const auto items = Children(2, {50, 50});
    auto& fixed = items[0]->GetNode().AddComponent<LayoutElement>();
    fixed.SetPreferredWidth(100);
    auto& stretchy = items[1]->GetNode().AddComponent<LayoutElement>();
    stretchy.SetPreferredWidth(100);
    stretchy.SetFlexibleWidth(1);
    ui.Step();  // the canvas lays out every frame
    // 400 - 2 × 100 - 10 = 190 surplus, all to the flexible child; heights fill the panel.
    ExpectRect(InParent(*panel, *items[0]), {-200, -150, 100, 300});
    // Starts at -200 + 100 + 10 = -90 and is 100 + 190 = 290 wide.
    ExpectRect(InParent(*panel, *items[1]), {-90, -150, 290, 300});
    EXPECT_TRUE(Any(items[1]->Driven() & DrivenProperties::SizeDeltaX));
}

TEST_F(LayoutGroupTest, GridFillsRowsByConstraintCount) {
    auto& grid = panel->GetNode().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({80, 60});
    grid.SetSpacing({10, 20});
    grid.SetPadding({5, 0, 15, 0});
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    // The children's own 10×10 gives way to the 80×60 cell.
    const auto items = Children(5, {10, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Columns are 80 + 10 = 90 apart and rows 60 + 20 = 80. The first cell lies at x -200 + 5 =
    // -195 and y 150 - 15 - 60 = 75; the fourth child wraps to the second row at 75 - 80 = -5.
    ExpectRect(InParent(*panel, *items[0]), {-195, 75, 80, 60});
    ExpectRect(InParent(*panel, *items[2]), {-15, 75, 80, 60});
    ExpectRect(InParent(*panel, *items[3]), {-195, -5, 80, 60});
    ExpectRect(InParent(*panel, *items[4]), {-105, -5, 80, 60});
    EXPECT_FLOAT_EQ(grid.PreferredWidth(), 5 + 3 * 80 + 2 * 10);
    // Five children in three columns need two rows: 15 + 120 + 20 = 155.
    EXPECT_FLOAT_EQ(grid.MinHeight(), 15 + 2 * 60 + 20);
}

TEST_F(LayoutGroupTest, FitterSizesAListToItsChildrenAndSkipsInactiveOnes) {
    // Anchors and pivot at the top edge make the panel grow downwards and put its local y 0 at the
    // top, which the YMax and YMin checks below rely on.
    panel->SetAnchors({0.5f, 1}, {0.5f, 1});
    panel->SetPivot({0.5f, 1});
    auto& group = panel->GetNode().AddComponent<VerticalLayoutGroup>();
    group.SetChildControlHeight(false);
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(10);
    auto& fitter = panel->GetNode().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(FitMode::PreferredSize);
    const auto items = Children(4, {100, 50});
    // An inactive child adds neither its height nor a gap: 150 + 20 = 170 now, and 200 + 30 = 230
    // once it is back.
    items[3]->GetNode().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_FLOAT_EQ(panel->Rect().height, 3 * 50 + 2 * 10);
    EXPECT_EQ(panel->Driven(), DrivenProperties::SizeDeltaY);
    items[3]->GetNode().SetActive(true);
    // Item 0 moves behind the others, so item 1 is now at the top and item 0 ends at the bottom
    // edge, -230.
    items[0]->GetNode().SetAsLastSibling();
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_FLOAT_EQ(panel->Rect().height, 4 * 50 + 3 * 10);
    EXPECT_NEAR(InParent(*panel, *items[1]).YMax(), 0, 1e-3f) << "sibling order decides the order";
    EXPECT_NEAR(InParent(*panel, *items[0]).YMin(), -230, 1e-3f);
    // Disabling the fitter must hand the height back at once, without another rebuild.
    fitter.SetEnabled(false);
    EXPECT_EQ(panel->Driven(), DrivenProperties::None);
}

}  // namespace
}  // namespace UI::Testing
