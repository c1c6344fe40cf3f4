/*
 * Checks which sprite ends up on top, by overlapping flat colours and reading the pixel where they
 * meet. The sort key is the layer's rank, then the order inside the layer, then the order of
 * submission. Sprites and contributor quads go through the same sorting. The layer registry is
 * process-wide state, so a test that changes it has to start from a reset and leave it reset.
 */
#include "RenderTestSupport.h"

#include "platform/engine/Log.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace Render::Testing {
namespace {

class SortingTest : public OffscreenTest {};

TEST_F(SortingTest, LaterSortedSpriteCoversEarlierOne) {
    struct Case {
        const char* what;
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        bool firstOnTop;
    };
    // The registry starts as Default, UI, so these calls make the draw order Background, Default,
    // UI, Overlay. The cases below rely on that order.
    SortingLayers::AddBefore("Background", "Default");
    SortingLayers::Add("Overlay");
    const Case cases[] = {
        {"same key: submission order", "Default", 0, "Default", 0, false},
        {"higher order", "Default", 5, "Default", 0, true},
        {"lower order", "Default", -1, "Default", 0, false},
        {"layer beats order", "UI", -100, "Default", 1000, true},
        {"a layer added before Default", "Default", 0, "Background", 100, true},
        {"a layer added last", "Overlay", -5, "UI", 50, true},
        {"unknown layer is Default", "Nowhere", 1, "Default", 0, true},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        // Both on the same spot; the red one comes first among the nodes.
        Engine::Node& first = CreateNode("First");
        auto& red = first.AddComponent<SpriteRenderer>(SolidSprite(Red()));
        red.SetSortingLayerName(c.firstLayer);
        red.SetSortingOrder(c.firstOrder);
        Engine::Node& second = CreateNode("Second");
        auto& blue = second.AddComponent<SpriteRenderer>(SolidSprite(Blue()));
        blue.SetSortingLayerName(c.secondLayer);
        blue.SetSortingOrder(c.secondOrder);
        // Both squares cover the centre pixel completely, so its colour tells which of them was
        // drawn last.
        const Color32 top = Frame().PixelAt(100, 100);
        EXPECT_TRUE(Near(top, c.firstOnTop ? Red() : Blue())) << c.what << ": " << Describe(top);
        // Gone at once, so the next case starts clean.
        _runtime.Objects().DestroyNow({&first, &second});
    }
    // A single case uses the unknown name, and it must produce exactly one message.
    EXPECT_EQ(log.Count("Unknown sorting layer \"Nowhere\""), 1);
}

TEST_F(SortingTest, ChildrenDrawAfterParentsAndContributorsSortWithScenes) {
    // The parent's red square is 2 units wide and fills the view. The child's 1-unit square covers
    // pixels 50 to 150, so (100, 100) shows the child and (20, 20) the parent.
    Engine::Node& parent = CreateNode("Parent");
    parent.AddComponent<SpriteRenderer>(SolidSprite(Red(), 2));
    parent.CreateChild("Child").AddComponent<SpriteRenderer>(SolidSprite(Green()));
    auto overlay = _graphics.System().AddContributor([](RenderSystem::Frame& frame) {
        // On the UI layer at a low order: still above every world sprite in Default.
        QuadDraw quad;
        quad.position = {100, 180};
        quad.size = {200, 40};
        quad.color = Color::FromBytes(0, 0, 255);
        frame.list.Quad({SortingLayers::UiId, -10}, quad);
    });
    const Image frame = Frame();
    EXPECT_TRUE(Near(frame.PixelAt(100, 100), Green()));
    EXPECT_TRUE(Near(frame.PixelAt(20, 20), Red()));
    EXPECT_TRUE(Near(frame.PixelAt(100, 190), Blue()));
}

// Has no fixture to reset the registry, so it does that itself at both ends.
TEST(SortingLayersTest, RegistryKeepsIdsAndDrawOrder) {
    SortingLayers::Reset();
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "UI"}));
    // The list grows from Default, UI to Default, Board, UI and then to Back, Default, Board, UI.
    // Ranks shift with each insertion: UI goes from 1 to 3. Ids stay put, which is why board still
    // names its layer afterwards.
    const int board = SortingLayers::AddBefore("Board", "UI");
    const int back = SortingLayers::AddBefore("Back", "Default");
    // Adding a known name returns its existing id and leaves its place unchanged.
    EXPECT_EQ(SortingLayers::Add("Board"), board);
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Back", "Default", "Board", "UI"}));
    EXPECT_EQ(SortingLayers::Rank(back), 0);
    EXPECT_EQ(SortingLayers::Rank(SortingLayers::UiId), 3);
    EXPECT_EQ(SortingLayers::NameOf(board), "Board");
    // An unknown id falls back to Default, while looking up an unknown name gives no value. An
    // empty name is refused with an exception.
    EXPECT_EQ(SortingLayers::NameOf(99), "Default");
    EXPECT_EQ(SortingLayers::Find("Nope"), std::nullopt);
    EXPECT_THROW(SortingLayers::Add(""), std::invalid_argument);
    SortingLayers::Reset();
    EXPECT_EQ(SortingLayers::Find("Board"), std::nullopt);
}

}  // namespace
}  // namespace Render::Testing
