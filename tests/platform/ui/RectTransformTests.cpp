/*
 * Checks how a rect's anchors, pivot, size and position turn into a local rect and a node
 * position, and how points map between rects and the screen. A table of cases covers the basic
 * layout arithmetic against one parent size; the single tests cover moves made directly on the
 * node, parent resizes, edge insets, a scaled canvas and the record of driven properties. Several
 * checks read results before any frame is stepped, so placement must be worked out on demand as
 * well as in the layout pass.
 */
#include "UiTestSupport.h"

#include "platform/engine/Node.h"
#include "platform/ui/Canvas.h"

#include <optional>

namespace UI::Testing {
namespace {

// One row of the layout table: the inputs in the order the fields are set, then the expected
// results. Rows are brace-initialised by position, so reordering fields changes the meaning of
// every row.
struct RectCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    Render::Vector2 anchorMin;
    Render::Vector2 anchorMax;
    Render::Vector2 pivot;
    Render::Vector2 anchoredPosition;
    Render::Vector2 sizeDelta;
    // When present, the offsets are applied after size and position and replace what those gave;
    // when empty, the setters are not called.
    std::optional<Render::Vector2> offsetMin;
    std::optional<Render::Vector2> offsetMax;
    // Measured from the rect's own pivot: a centred pivot on a 100×50 rect gives x -50 and y -25,
    // a bottom-left pivot gives 0 and 0.
    LocalRect rect;
    // Where the child's pivot lies, measured from the parent's pivot.
    Render::Vector2 localPosition;
};

class RectLayoutTest : public ::testing::TestWithParam<RectCase> {};

// The parent is 400×200 around its pivot: x -200..200, y -100..100.
TEST_P(RectLayoutTest, RectAndPlacementFollowTheParent) {
    UiHarness ui;
    RectTransform& parent = Element(ui.Root(), "Panel", {400, 200});
    const RectCase& c = GetParam();
    RectTransform& rect = RectTransform::CreateChild(parent.GetNode(), "Child");
    // Anchors come first because size and position are relative to them: the same size delta gives
    // another rect under other anchors.
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);
    if (c.offsetMin) rect.SetOffsetMin(*c.offsetMin);
    if (c.offsetMax) rect.SetOffsetMax(*c.offsetMax);

    const LocalRect got = rect.Rect();
    EXPECT_NEAR(got.x, c.rect.x, 1e-3f);
    EXPECT_NEAR(got.y, c.rect.y, 1e-3f);
    EXPECT_NEAR(got.width, c.rect.width, 1e-3f);
    EXPECT_NEAR(got.height, c.rect.height, 1e-3f);
    // Read before a frame has run, so the setters or the queries above must already have placed
    // the node.
    const Engine::Vector3 local = rect.GetNode().LocalPosition();
    EXPECT_NEAR(local.x, c.localPosition.x, 1e-3f);
    EXPECT_NEAR(local.y, c.localPosition.y, 1e-3f);
    // The upper offset was set after the lower one, so this also shows that setting one edge
    // leaves the opposite edge alone.
    if (c.offsetMin) {
        EXPECT_NEAR(rect.OffsetMin().x, c.offsetMin->x, 1e-3f);
        EXPECT_NEAR(rect.OffsetMin().y, c.offsetMin->y, 1e-3f);
    }
    // A frame's layout pass writes the same placement.
    ui.Step();
    EXPECT_NEAR(rect.GetNode().LocalPosition().x, c.localPosition.x, 1e-3f);
    EXPECT_NEAR(rect.GetNode().LocalPosition().y, c.localPosition.y, 1e-3f);
}

// Size is the anchor span plus the size delta. StretchedAcrossPinnedToTop: the anchors span 400 by
// 0 at y 100, so the size is 400 - 20 by 0 + 60, or 380×60; the pivot, at the middle of the top
// edge, lands at (0, 100 - 10) and the rect starts at (-190, -60). OffsetsFromTheAnchors: the
// edges are x -200 + 10 = -190 and 200 - 30 = 170, y -100 + 20 = -80 and 100 - 40 = 60, which
// gives 360×140 centred on (-10, -10).
INSTANTIATE_TEST_SUITE_P(Cases, RectLayoutTest,
                         ::testing::Values(RectCase{"CentredFixedSize",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {10, 20},
                                                    {100, 50},
                                                    {},
                                                    {},
                                                    {-50, -25, 100, 50},
                                                    {10, 20}},
                                           RectCase{"PivotAtBottomLeft",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {10, 20},
                                                    {100, 50},
                                                    {},
                                                    {},
                                                    {0, 0, 100, 50},
                                                    {10, 20}},
                                           RectCase{"AnchoredToTopLeftCorner",
                                                    {0, 1},
                                                    {0, 1},
                                                    {0, 1},
                                                    {5, -5},
                                                    {100, 50},
                                                    {},
                                                    {},
                                                    {0, -50, 100, 50},
                                                    {-195, 95}},
                                           RectCase{"StretchedOverTheParent",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {0, 0},
                                                    {},
                                                    {},
                                                    {-200, -100, 400, 200},
                                                    {0, 0}},
                                           RectCase{"StretchedWithInsets",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {-40, -20},
                                                    {},
                                                    {},
                                                    {-180, -90, 360, 180},
                                                    {0, 0}},
                                           RectCase{"StretchedAcrossPinnedToTop",
                                                    {0, 1},
                                                    {1, 1},
                                                    {0.5f, 1},
                                                    {0, -10},
                                                    {-20, 60},
                                                    {},
                                                    {},
                                                    {-190, -60, 380, 60},
                                                    {0, 90}},
                                           RectCase{"OffsetsFromTheAnchors",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {0, 0},
                                                    Render::Vector2{10, 20},
                                                    Render::Vector2{-30, -40},
                                                    {-180, -70, 360, 140},
                                                    {-10, -10}}),
                         [](const ::testing::TestParamInfo<RectCase>& param) { return std::string(param.param.name); });

TEST(RectTransformTest, MovingTheNodeMovesTheAnchoredPosition) {
    UiHarness ui;
    RectTransform& rect = Element(ui.Root(), "Badge", {50, 50}, {100, 0});
    // A tween of the local position, as the node helpers do.
    Engine::Node& node = rect.GetNode();
    // This bypasses the anchored position. The next layout pass has to take the move over as 0 +
    // 30, or it would put the node back at y 0.
    node.SetLocalPosition(node.LocalPosition() + Engine::Vector3{0, 30, 0});
    ui.Step();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 30);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 30);
}

TEST(RectTransformTest, ChildKeepsItsCornerWhenTheParentResizes) {
    UiHarness ui;
    RectTransform& parent = Element(ui.Root(), "Panel", {400, 200});
    RectTransform& corner = Element(parent.GetNode(), "Corner", {20, 20}, {-10, -10}, {1, 1});
    // The parent's top-right corner moves from (200, 100) to (300, 150) in its own space, and no
    // frame is stepped before the query.
    parent.SetSizeDelta({600, 300});
    // World queries bring the placement up to date at once.
    const auto corners = corner.WorldCorners();
    const Engine::Vector3 parentTopRight = parent.WorldCorners()[2];
    // Corner index 2 is the top right. The child's centre lies 10 units in from its anchor and its
    // half size is 10, so the two corners coincide.
    EXPECT_NEAR(corners[2].x, parentTopRight.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, parentTopRight.y, 1e-3f);
    EXPECT_FLOAT_EQ(corner.AnchoredPosition().x, -10);
}

TEST(RectTransformTest, EdgeInsetsAndSizesKeepingAnchors) {
    UiHarness ui;
    RectTransform& parent = Element(ui.Root(), "Panel", {400, 200});
    RectTransform& row = RectTransform::CreateChild(parent.GetNode(), "Row");
    row.SetInsetAndSizeFromParentEdge(Edge::Top, 30, 40);
    // Each call sets one axis. The checks on y and height below run after this one, so they also
    // prove that it keeps what the Top call set.
    row.SetInsetAndSizeFromParentEdge(Edge::Left, 10, 100);
    const auto corners = row.LocalCorners();
    // The corners are in the row's own space and must be mapped into the parent's before the
    // insets can be compared. Index 1 is the top left.
    const Render::Vector2 topLeft = parent.FromLocalOf(row, corners[1]);
    EXPECT_NEAR(topLeft.x, -200 + 10, 1e-3f);
    EXPECT_NEAR(topLeft.y, 100 - 30, 1e-3f);
    EXPECT_FLOAT_EQ(row.Rect().height, 40);

    RectTransform& band = RectTransform::CreateChild(parent.GetNode(), "Band");
    band.SetAnchors({0.25f, 0}, {0.75f, 1});
    band.SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(band.Rect().width, 300);
    // The anchors span half of 400, which is 200, so a width of 300 leaves a size delta of 100.
    EXPECT_FLOAT_EQ(band.SizeDelta().x, 100);
}

TEST(RectTransformTest, ScreenPointsThroughAScaledCanvas) {
    // 360×640: the canvas scales by one half, so the 720×1280 canvas still fills the screen.
    UiHarness ui({}, 360, 640);
    ui.Step();
    EXPECT_FLOAT_EQ(ui.GetCanvas().ScaleFactor(), 0.5f);
    RectTransform& box = Element(ui.Root(), "Box", {200, 100}, {100, 0});
    // Centre at canvas (460, 640) of 720×1280: screen (230, 320); 100×50 pixels.
    EXPECT_TRUE(box.ContainsScreenPoint({230, 320}));
    // The box covers screen x 180..280 and y 295..345. This point is one pixel inside its top-left
    // corner; the two below lie 10 pixels left of it and 5 pixels under it.
    EXPECT_TRUE(box.ContainsScreenPoint({181, 296}));
    EXPECT_FALSE(box.ContainsScreenPoint({170, 320}));
    EXPECT_FALSE(box.ContainsScreenPoint({230, 350}));
    // The bottom-right corner: 50 pixels right of the centre and 25 down, divided by the scale of
    // 0.5, is (100, -50). Screen y grows downwards and local y upwards, hence the sign.
    const auto local = box.ScreenToLocal({280, 345});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 100, 1e-3f);
    EXPECT_NEAR(local->y, -50, 1e-3f);
    // The reverse trip for the opposite corner: 230 - 100 × 0.5 = 180 and 320 - 50 × 0.5 = 295.
    const Render::Vector2 screen = box.LocalToScreen({-100, 50});
    EXPECT_NEAR(screen.x, 180, 1e-3f);
    EXPECT_NEAR(screen.y, 295, 1e-3f);
}

TEST(RectTransformTest, DrivenPropertiesAreRecordedAndCleared) {
    UiHarness ui;
    RectTransform& rect = Element(ui.Root(), "Box", {10, 10});
    {
        DrivenTracker tracker;
        tracker.Add(&tracker, rect, DrivenProperties::SizeDeltaY);
        tracker.Add(&tracker, rect, DrivenProperties::ScaleX);
        // Flags added in separate calls for the same rect accumulate.
        EXPECT_EQ(rect.Driven(), DrivenProperties::SizeDeltaY | DrivenProperties::ScaleX);
        tracker.Clear();
        EXPECT_EQ(rect.Driven(), DrivenProperties::None);
        // Recorded again after the clear, so that the end of the scope has something to remove.
        // The rect outlives the tracker, which makes the check below possible.
        tracker.Add(&tracker, rect, DrivenProperties::Scale);
    }
    EXPECT_EQ(rect.Driven(), DrivenProperties::None) << "the record ends with its tracker";
}

}  // namespace
}  // namespace UI::Testing
