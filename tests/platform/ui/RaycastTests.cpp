/*
 * Checks which graphic the event system picks for a screen point. The tests build small trees of
 * boxes on the harness canvas, change sorting, groups, masks, filters or enabled states, and
 * compare the name of the topmost hit with the expected one. Queries follow the changes directly,
 * with no frame stepped in between, so a raycast has to see the current state of the tree.
 */
#include "UiTestSupport.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"

namespace UI::Testing {
namespace {

// The harness canvas is the 720×1280 screen: canvas (x, y) from the centre is screen (360 + x, 640 - y).
class RaycastTest : public ::testing::Test {
protected:
    // An empty string stands for no hit, so every box here needs a name of its own.
    std::string Top(Render::Vector2 screen) {
        const auto hit = ui.Events().Raycast(screen);
        return hit ? hit->Node()->Name() : "";
    }

    UiHarness ui;
};

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    Image& back = Box(ui.Root(), "Back", {300, 300}, {}, Render::Color::White());
    Box(back.GetNode(), "Child", {100, 100}, {}, Render::Color::White());
    Box(ui.Root(), "Front", {100, 100}, {100, 0}, Render::Color::White());
    EXPECT_EQ(Top({360, 640}), "Child");
    EXPECT_EQ(Top({460, 640}), "Front");
    EXPECT_EQ(Top({260, 640}), "Back");
    EXPECT_EQ(Top({100, 100}), "");
    // Back and Child both cover the centre. Front spans x 410..510, so it is not in the list.
    EXPECT_EQ(ui.Events().RaycastAll({360, 640}).size(), 2u);
}

TEST_F(RaycastTest, CanvasSortingComesBeforeTreeOrder) {
    // A second root canvas sorting above the harness's, although made later in no tree order.
    Engine::Node& overlay = ui.GetRuntime().Scenes().PersistentScene().CreateNode("Overlay");
    auto& canvas = overlay.AddComponent<Canvas>();
    canvas.SetSortingOrder(5);
    overlay.AddComponent<GraphicRaycaster>();
    Box(overlay, "Popup", {100, 100}, {}, Render::Color::White());
    Box(ui.Root(), "Button", {100, 100}, {}, Render::Color::White());
    EXPECT_EQ(Top({360, 640}), "Popup");
    // Only the order number changes here; the tree stays as it was, so the new winner comes from
    // sorting alone.
    canvas.SetSortingOrder(-1);
    EXPECT_EQ(Top({360, 640}), "Button");

    // A nested canvas overriding the sorting lifts its subtree above everything else.
    Image& lifted = Box(ui.Root(), "Lifted", {100, 100}, {0, 200}, Render::Color::White());
    // Cover is the later sibling at the same place, so it wins until Lifted gets a canvas of its
    // own. Both centres are at screen y 640 - 200 = 440.
    Image& cover = Box(ui.Root(), "Cover", {100, 100}, {0, 200}, Render::Color::White());
    EXPECT_EQ(Top({360, 440}), "Cover");
    auto& nested = lifted.GetNode().AddComponent<Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(10);
    lifted.GetNode().AddComponent<GraphicRaycaster>();
    EXPECT_EQ(Top({360, 440}), "Lifted");
    // Disabled, the nested canvas hides its subtree.
    nested.SetEnabled(false);
    EXPECT_EQ(Top({360, 440}), "Cover");
    // With Cover gone, an empty result shows that Lifted does not fall back to the outer canvas
    // while its own canvas is disabled.
    cover.GetNode().SetActive(false);
    EXPECT_EQ(Top({360, 440}), "");
}

TEST_F(RaycastTest, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
    Box(ui.Root(), "Below", {200, 200}, {}, Render::Color::White());
    Image& panel = Box(ui.Root(), "Panel", {200, 200}, {}, Render::Color::White());
    Box(panel.GetNode(), "Inside", {50, 50}, {}, Render::Color::White());
    auto& group = panel.GetNode().AddComponent<CanvasGroup>();
    EXPECT_EQ(Top({360, 640}), "Inside");
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Top({360, 640}), "Below");
    // Inside spans x 335..385, so x 300 tests Panel itself rather than its child.
    EXPECT_EQ(Top({300, 640}), "Below");
    // A group below that ignores its parents blocks again.
    auto& inner = panel.GetNode().Find("Inside")->AddComponent<CanvasGroup>();
    inner.SetIgnoreParentGroups(true);
    EXPECT_EQ(Top({360, 640}), "Inside");
    group.SetEnabled(false);
    EXPECT_EQ(Top({300, 640}), "Panel");
}

TEST_F(RaycastTest, OnlyTargetsOfEnabledRaycastersAreHit) {
    Image& image = Box(ui.Root(), "Image", {200, 200}, {}, Render::Color::White());
    auto& label = Element(ui.Root(), "Label", {200, 200}).GetNode().AddComponent<Label>();
    label.SetText("over");
    EXPECT_EQ(Top({360, 640}), "Image") << "labels are no raycast targets by default";
    image.SetRaycastTarget(false);
    EXPECT_EQ(Top({360, 640}), "");
    // Each condition is restored before the next is tried, so every empty result has a single
    // cause.
    image.SetRaycastTarget(true);
    image.GetNode().SetActive(false);
    EXPECT_EQ(Top({360, 640}), "");
    image.GetNode().SetActive(true);
    ui.Root().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(Top({360, 640}), "");
}

TEST_F(RaycastTest, MasksClipWhatThePointerReaches) {
    RectTransform& viewport = Element(ui.Root(), "Viewport", {100, 100});
    viewport.GetNode().AddComponent<RectMask>();
    Box(viewport.GetNode(), "Content", {400, 400}, {}, Render::Color::White());
    EXPECT_EQ(Top({360, 640}), "Content");
    // Content reaches from x 160 to 560, so x 500 misses only because the viewport ends at 410.
    EXPECT_EQ(Top({500, 640}), "") << "outside the viewport";
}

// Accepts points from the middle of the 720-wide screen rightwards, x 360 included.
class RefuseLeftHalf : public Engine::Component, public IRaycastFilter {
public:
    bool IsRaycastLocationValid(Render::Vector2 screen, const Render::Camera*) const override {
        return screen.x >= 360;
    }
};

TEST_F(RaycastTest, RaycastFiltersRefuseHits) {
    Image& parent = Box(ui.Root(), "Parent", {200, 200}, {}, Render::Color::White());
    Box(parent.GetNode(), "Child", {200, 200}, {}, Render::Color::White());
    // The filter sits on the parent alone, yet at x 300, which both boxes cover, the child is
    // refused too: a filter also rules the graphics below its node.
    parent.GetNode().AddComponent<RefuseLeftHalf>();
    EXPECT_EQ(Top({400, 640}), "Child");
    EXPECT_EQ(Top({300, 640}), "");
}

}  // namespace
}  // namespace UI::Testing
