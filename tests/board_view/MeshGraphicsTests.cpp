/*
 * Checks how MeshGraphics gathers sprite quads into vertex, texture coordinate and index arrays
 * and hands them to a mesh renderer. DrawSprite appends a quad, UpdateMesh passes the arrays on to
 * the renderer's mesh, and Reset begins a new cycle without giving up capacity. The array sizes
 * are therefore capacities and not counts of what was drawn, and the unused tail has to be blank.
 * A quad's corners are numbered lower left, lower right, upper left, upper right, and the
 * expectations on positions, texture coordinates and colours rely on that order.
 */
#include "BoardViewFixture.h"

#include "platform/render/MeshRenderer.h"

namespace Tidewell::Game::Testing {
namespace {

class MeshGraphicsTest : public BoardViewTest {
protected:
    // A 4 × 2 picture whose four columns are distinct, so texture corners can be told apart.
    static Render::SpritePtr Picture() {
        // Each call creates a new texture, so two pictures never share one, though their contents
        // and rectangles are alike.
        auto texture = Render::Texture::Create(8, 4);
        return Render::Sprite::Create(texture, {4, 2, 4, 2}, {0.5f, 0.5f}, 100, "picture");
    }
};

// A quarter of nothing is nothing, hence the minimum of one quad: 4 vertices and 6 indices. From
// 16 vertices a quarter is again one quad, giving 20 vertices and 30 indices.
TEST_F(MeshGraphicsTest, ArraysGrowByAQuarterAndAtLeastOneQuad) {
    auto& empty = NewNode("Empty").AddComponent<MeshGraphics>();
    const Render::SpritePtr sprite = Picture();
    empty.DrawSprite(*sprite, {0, 0, 1, 1}, {0, 0, 4, 2}, false, false, false);
    EXPECT_EQ(empty.Vertices().size(), 4u);
    EXPECT_EQ(empty.Uvs().size(), 4u);
    EXPECT_EQ(empty.Triangles().size(), 6u);

    Engine::Node& node = NewNode("Sixteen");
    // The default size is read at creation, so it has to be set while the node is still inactive.
    node.SetActive(false);
    auto& sized = node.AddComponent<MeshGraphics>();
    sized.SetDefaultMeshSize(16);
    node.SetActive(true);  // created now: 16 vertices, 24 indices
    ASSERT_EQ(sized.Vertices().size(), 16u);
    ASSERT_EQ(sized.Triangles().size(), 24u);
    // Four quads fill the 16 vertices exactly and must not grow the arrays; the fifth one does.
    for (int i = 0; i < 4; ++i) sized.DrawSprite(*sprite, {0, 0, 1, 1}, {0, 0, 4, 2}, false, false, false);
    EXPECT_EQ(sized.Vertices().size(), 16u);
    sized.DrawSprite(*sprite, {0, 0, 1, 1}, {0, 0, 4, 2}, false, false, false);
    EXPECT_EQ(sized.Vertices().size(), 20u);
    EXPECT_EQ(sized.Uvs().size(), 20u);
    EXPECT_EQ(sized.Triangles().size(), 30u);
    // A reset keeps the capacity.
    sized.Reset();
    sized.DrawSprite(*sprite, {0, 0, 1, 1}, {0, 0, 4, 2}, false, false, false);
    EXPECT_EQ(sized.Vertices().size(), 20u);
}

// Capacity survives a Reset, so the two quads that are not drawn again would stay visible if their
// old data were left in the arrays.
TEST_F(MeshGraphicsTest, AShorterCycleLeavesNoTraceOfTheLongerOne) {
    auto& mesh = NewNode("Mesh").AddComponent<MeshGraphics>();
    const Render::SpritePtr sprite = Picture();
    for (int i = 0; i < 3; ++i) {
        mesh.DrawSprite(*sprite, {static_cast<float>(i), 1, 1, 1}, {0, 0, 4, 2}, false, false, false);
    }
    mesh.UpdateMesh();
    mesh.Reset();
    mesh.DrawSprite(*sprite, {5, 5, 1, 1}, {0, 0, 4, 2}, false, false, false);
    mesh.UpdateMesh();
    const Render::Mesh& drawn = mesh.Renderer()->GetMesh();
    ASSERT_EQ(drawn.Vertices().size(), mesh.Vertices().size());
    // The one quad drawn owns vertices 0 to 3 and indices 0 to 5; all behind them must be zero.
    // Three equal indices make a triangle without area, which draws nothing.
    for (std::size_t i = 4; i < drawn.Vertices().size(); ++i) EXPECT_EQ(drawn.Vertices()[i], (Render::Vector2{}));
    for (std::size_t i = 6; i < drawn.Triangles().size(); ++i) EXPECT_EQ(drawn.Triangles()[i], 0);
    EXPECT_EQ(drawn.Vertices()[0], (Render::Vector2{5, 5}));
    EXPECT_EQ(drawn.Vertices()[3], (Render::Vector2{6, 6}));
    // Two triangles, lower left, upper left, lower right and then upper left, upper right, lower
    // right, both wound clockwise.
    EXPECT_EQ((std::vector<int>(drawn.Triangles().begin(), drawn.Triangles().begin() + 6)),
              (std::vector<int>{0, 2, 1, 2, 3, 1}));
}

// The horizontal flip swaps left and right corners and the vertical one swaps lower and upper.
// With the turn alone, the picture's lower right corner lands at the quad's lower left. Both flips
// make half a turn, so adding the quarter gives three quarters.
TEST_F(MeshGraphicsTest, FlipsAndTheQuarterTurnMoveTheTextureCorners) {
    // The sprite is the right half of an 8 × 4 texture: u from 0.5 to 1; its lower edge is the texture's last row.
    const Render::SpritePtr sprite = Picture();
    // The rectangle starts at 4 of 8 columns and 2 of 4 rows, hence 0.5. Rows count downwards, so
    // the lower edge has v = 1 and the upper one 0.5.
    const Render::Vector2 ll{0.5f, 1}, lr{1, 1}, ul{0.5f, 0.5f}, ur{1, 0.5f};
    struct Case {
        bool h, v, rotate;
        std::array<Render::Vector2, 4> uv;
    };
    const std::vector<Case> cases{
        {false, false, false, {ll, lr, ul, ur}}, {true, false, false, {lr, ll, ur, ul}},
        {false, true, false, {ul, ur, ll, lr}},  {true, true, false, {ur, ul, lr, ll}},  // half a turn
        {false, false, true, {lr, ur, ll, ul}},                                          // a quarter turn clockwise
        {true, true, true, {ul, ll, ur, lr}},                                            // three quarters
    };
    for (const Case& c : cases) {
        // A new mesh for each case keeps the quad under test at indices 0 to 3.
        auto& mesh = NewNode("Mesh").AddComponent<MeshGraphics>();
        mesh.DrawSprite(*sprite, {0, 0, 1, 1}, {0, 0, 4, 2}, c.h, c.v, c.rotate);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(mesh.Uvs()[i], c.uv[i]) << c.h << c.v << c.rotate << " corner " << i;
        }
    }
}

// The second quad neither replaces the texture nor adds another, so pictures drawn into one mesh
// need to share a texture.
TEST_F(MeshGraphicsTest, TheFirstQuadsTextureIsTheMaterialsForGood) {
    auto& mesh = NewNode("Mesh").AddComponent<MeshGraphics>();
    const Render::SpritePtr first = Picture(), second = Picture();
    mesh.DrawSprite(*first, {0, 0, 1, 1}, {0, 0, 4, 2}, false, false, false);
    mesh.DrawSprite(*second, {1, 0, 1, 1}, {0, 0, 4, 2}, false, false, false);
    ASSERT_TRUE(mesh.MaterialInstalled());
    EXPECT_EQ(mesh.Renderer()->GetTexture(), first->GetTexture());
    EXPECT_EQ(mesh.Renderer()->SharedMaterial()->GetTexture("_MainTex"), first->GetTexture());
    EXPECT_FLOAT_EQ(mesh.Renderer()->GetColor().a, 0.8f);
}

// A vertex's place within the mesh bounds selects the overlay pixel. The quad spans 2 by 2 units,
// so vertex 0 reads the lower left pixel and vertex 3 the upper right one.
TEST_F(MeshGraphicsTest, OverlayColoursComeFromThePictureAcrossTheMeshBounds) {
    auto& mesh = NewNode("Mesh").AddComponent<MeshGraphics>();
    const Render::SpritePtr sprite = Picture();
    mesh.DrawSprite(*sprite, {0, 0, 2, 2}, {0, 0, 4, 2}, false, false, false);
    mesh.UpdateMesh();
    // A 2 × 2 overlay: red at its lower-left, blue at its upper-right.
    auto overlay = Render::Texture::Create(2, 2);
    // Row 0 is the top row, so (0, 1) is the lower left pixel and (1, 0) the upper right.
    overlay->SetPixel(0, 1, {255, 0, 0, 255});
    overlay->SetPixel(1, 0, {0, 0, 255, 255});
    mesh.OverlayColors(overlay.get());
    const auto& colors = mesh.Renderer()->GetMesh().Colors();
    ASSERT_EQ(colors.size(), mesh.Vertices().size());
    EXPECT_FLOAT_EQ(colors[0].r, 1);  // the vertex at the origin reads the overlay's corner (0, 0)
    EXPECT_FLOAT_EQ(colors[0].b, 0);
    EXPECT_FLOAT_EQ(colors[3].b, 1);
    EXPECT_FLOAT_EQ(colors[3].r, 0);
    // An empty mesh has no bounds to divide by: its colours stay numbers.
    auto& none = NewNode("None").AddComponent<MeshGraphics>();
    none.UpdateMesh();
    none.OverlayColors(overlay.get());
    for (const Render::Color& c : none.Renderer()->GetMesh().Colors()) EXPECT_FALSE(std::isnan(c.r));
}

}  // namespace
}  // namespace Tidewell::Game::Testing
