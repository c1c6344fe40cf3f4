/*
 * Checks that pictures packed into one texture can be drawn from it without damage, and that mesh
 * quads meet without gaps. The atlas tests build named flat sprites, pack them, and then read the
 * shared texture directly or draw it through a mesh whose texture coordinates come from the packed
 * rectangles. The seam test uses vertex colours instead of a texture and scans a row of the
 * captured frame.
 */
#include "RenderTestSupport.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureAtlas.h"

namespace Render::Testing {
namespace {

class TextureAtlasTest : public OffscreenTest {};

// Unlike SolidSprite, this gives the sprite a name, which is the key the atlas finds it by, and
// lets width and height differ.
SpritePtr Named(Color32 color, int width, int height, const std::string& name) {
    auto texture = Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
    }
    texture->SetFilter(Texture::Filter::Point);
    return Sprite::Create(texture, {0, 0, width, height}, {0.5f, 0.5f}, 10, name);
}

// The texture coordinates of a sprite's rectangle inside its texture: left, top, right, bottom.
std::array<float, 4> Uv(const Sprite& sprite) {
    const auto w = static_cast<float>(sprite.GetTexture()->Width());
    const auto h = static_cast<float>(sprite.GetTexture()->Height());
    // Pixel positions are divided by the texture's size. A rectangle 8 pixels wide starting at x =
    // 1 in a 16-pixel texture runs from 0.0625 to 0.5625.
    const PixelRect r = sprite.TextureRect();
    return {static_cast<float>(r.x) / w, static_cast<float>(r.y) / h, static_cast<float>(r.x + r.width) / w,
            static_cast<float>(r.y + r.height) / h};
}

TEST_F(TextureAtlasTest, PicturesShareOneTextureAndKeepTheirPixelsSizeAndPivot) {
    // The list mixes in the special inputs: a null entry, and a blue picture that reuses the name
    // "red".
    const std::vector<SpritePtr> sources{Named(Red(), 8, 8, "red"), Named(Green(), 6, 4, "green"), nullptr,
                                         Named(Blue(), 8, 8, "red")};
    const TextureAtlas atlas = TextureAtlas::Pack(sources, 16);
    ASSERT_EQ(atlas.Sprites().size(), 2u);  // the null is skipped, the second "red" is the first one's name
    const SpritePtr red = atlas.Find("red"), green = atlas.Find("green");
    ASSERT_TRUE(red && green);
    EXPECT_EQ(atlas.Find("blue"), nullptr);
    EXPECT_EQ(red->GetTexture(), green->GetTexture());
    EXPECT_EQ(red->GetTexture(), atlas.GetTexture());
    EXPECT_EQ(green->PixelSize().x, 6);
    EXPECT_EQ(green->PixelSize().y, 4);
    EXPECT_FLOAT_EQ(green->PixelsPerUnit(), 10);
    const Texture& texture = *atlas.GetTexture();
    // Every pixel of each rectangle, and the repeated border around it, is the picture's own.
    for (const auto& [sprite, color] : {std::pair{red, Red()}, std::pair{green, Green()}}) {
        const PixelRect r = sprite->TextureRect();
        // Starts one pixel before the rectangle and ends one after it, so an 8×8 picture has 10×10
        // pixels checked. The repeated border keeps a neighbour's colour from mixing in when the
        // edge is filtered.
        for (int y = r.y - 1; y <= r.y + r.height; ++y) {
            for (int x = r.x - 1; x <= r.x + r.width; ++x) {
                const Color32 seen = texture.GetPixel(x, y);
                // Requiring full red also shows that the blue picture with the same name did not
                // replace the first.
                ASSERT_TRUE(seen.r == color.r && seen.g == color.g && seen.a == 255)
                    << sprite->Name() << " at " << x << ", " << y;
            }
        }
    }
    // With nothing but null entries there is no texture at all.
    EXPECT_TRUE(TextureAtlas::Pack(std::vector<SpritePtr>{nullptr}).GetTexture() == nullptr);
}

TEST_F(TextureAtlasTest, OneMeshDrawsQuadsOfSeveralPicturesInOneCommand) {
    const std::vector<SpritePtr> sources{Named(Red(), 10, 10, "red"), Named(Green(), 10, 10, "green")};
    const TextureAtlas atlas = TextureAtlas::Pack(sources);
    auto& renderer = CreateNode("Tiles").AddComponent<MeshRenderer>();
    renderer.SetTexture(atlas.GetTexture());
    std::vector<Vector2> vertices, uvs;
    std::vector<int> triangles;
    // The red picture on the left half of the view, the green one on the right.
    for (const auto& [name, left] : {std::pair{"red", -1.0f}, std::pair{"green", 0.0f}}) {
        const auto [u0, v0, u1, v1] = Uv(*atlas.Find(name));
        const int first = static_cast<int>(vertices.size());
        // The corners go bottom left, bottom right, top left, top right. World y points up while
        // texture rows run down, so the bottom corners take v1, the lower edge of the picture.
        // Swapping them would draw it upside down.
        vertices.insert(vertices.end(), {{left, -1}, {left + 1, -1}, {left, 1}, {left + 1, 1}});
        uvs.insert(uvs.end(), {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}});
        // Indices count from the quad's own first vertex: the first quad uses 0, 2, 1 and 2, 3, 1,
        // the second 4, 6, 5 and 6, 7, 5. Both triangles wind the same way.
        triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    renderer.GetMesh().SetVertices(vertices);
    renderer.GetMesh().SetUvs(uvs);
    renderer.GetMesh().SetTriangles(triangles);
    const Image frame = Frame();
    // One mesh with one texture needs one command, although it shows two pictures.
    EXPECT_EQ(_graphics.System().LastCommandCount(), 1u);
    // The samples lie 10 pixels inside each half's edges, where a wrong coordinate would show
    // first, and avoid the boundary at x = 100.
    for (const auto& [x, expected] :
         {std::pair{10, Red()}, std::pair{90, Red()}, std::pair{110, Green()}, std::pair{190, Green()}}) {
        for (int y : {10, 100, 190}) {
            const Color32 seen = frame.PixelAt(x, y);
            EXPECT_TRUE(Near(seen, expected)) << x << ", " << y << ": " << Describe(seen);
        }
    }
}

}  // namespace
}  // namespace Render::Testing

namespace Render::Testing {
namespace {

class MeshSeamTest : public OffscreenTest {};

TEST_F(MeshSeamTest, QuadsSharingAnEdgeAtAFractionOfAPixelLeaveNoGap) {
    // Twenty upright quads side by side, 0.0937 units (9.37 pixels) wide, each two triangles of one mesh.
    auto& renderer = CreateNode("Strip").AddComponent<MeshRenderer>();
    std::vector<Vector2> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (int i = 0; i < 20; ++i) {
        // Each left edge is computed from the index, so rounding does not add up along the strip.
        // In pixels the edges fall at 5, 14.37, 23.74 and so on, which puts the joins at changing
        // fractions of a pixel.
        const float left = -0.95f + static_cast<float>(i) * 0.0937f, right = left + 0.0937f;
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{left, -0.5f}, {right, -0.5f}, {left, 0.5f}, {right, 0.5f}});
        // One colour for each of the quad's four vertices; the two lists must stay the same
        // length.
        colors.insert(colors.end(), 4, Color::FromBytes(255, 0, 0));
        triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    renderer.GetMesh().SetVertices(vertices);
    renderer.GetMesh().SetColors(colors);
    renderer.GetMesh().SetTriangles(triangles);
    const Image frame = Frame();
    // The strip runs from pixel 5 to 192.4. One pixel is left off at each end, where coverage may
    // be partial, so columns 6 to 191 are checked.
    const int from = static_cast<int>(std::ceil(100 + (-0.95f) * 100)) + 1;
    const int to = static_cast<int>(100 + (-0.95f + 20 * 0.0937f) * 100) - 1;
    for (int x = from; x <= to; ++x) {
        const Color32 seen = frame.PixelAt(x, 100);
        ASSERT_TRUE(Near(seen, Red())) << "a gap at x = " << x << ": " << Describe(seen);
    }
}

}  // namespace
}  // namespace Render::Testing
