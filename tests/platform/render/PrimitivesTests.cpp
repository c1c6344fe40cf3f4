/*
 * Draws sprites, meshes, lines, text and clipped quads and compares chosen pixels with the
 * expected colours. Each test sets up nodes or a contributor, captures one image with Frame() and
 * probes it. With the fixture's camera unchanged, one world unit is 100 pixels and y points up, so
 * world (x, y) lands on pixel (100 + 100x, 100 - 100y). Probes sit on both sides of an edge, to
 * catch a shape that is too large as well as one that is too small.
 */
#include "RenderTestSupport.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace Render::Testing {
namespace {

class PrimitivesTest : public OffscreenTest {};

struct Probe {
    int x;
    int y;
    Color32 expected;
};

// No texture is set, so the quad shows its colour alone. Position and size are in target pixels.
QuadDraw SolidQuad(Vector2 center, Vector2 size, Color color) {
    QuadDraw quad;
    quad.position = center;
    quad.size = size;
    quad.color = color;
    return quad;
}

void ExpectPixels(const Image& image, std::initializer_list<Probe> probes) {
    // Stops the probing when there is no image to read, but ends only this helper and not the test
    // that called it.
    ASSERT_FALSE(image.Empty());
    for (const Probe& probe : probes) {
        const Color32 seen = image.PixelAt(probe.x, probe.y);
        EXPECT_TRUE(Near(seen, probe.expected)) << "at (" << probe.x << ", " << probe.y << "): " << Describe(seen)
                                                << ", expected " << Describe(probe.expected);
    }
}

TEST_F(PrimitivesTest, SpriteCoversItsWorldRectangle) {
    // One unit square centred on (0.5, 0.5): pixels 100..200 across and 0..100 down.
    CreateNode("Sprite", {0.5f, 0.5f, 0}).AddComponent<SpriteRenderer>(SolidSprite(Red()));
    // The probes lie 3 or 4 pixels from the edges: x = 103 is inside the left edge at 100 and 96
    // is outside it.
    ExpectPixels(Frame(), {{103, 3, Red()}, {196, 96, Red()}, {96, 50, Backdrop()}, {150, 104, Backdrop()}});
}

TEST_F(PrimitivesTest, RotationScalePivotAndFlipFollowTheNode) {
    // A 2×0.2 bar turned 90°: it stands upright.
    Engine::Node& bar = CreateNode("Bar");
    bar.SetLocalScale({2, 0.2f, 1});
    bar.SetLocalRotation(90);
    bar.AddComponent<SpriteRenderer>(SolidSprite(Green()));
    // Pivot at the bottom-left corner: the square lies up and to the right of its node.
    CreateNode("Corner", {-0.9f, -0.9f, 0}).AddComponent<SpriteRenderer>(SolidSprite(Blue(), 0.5f, {0, 0}));
    // The turned bar covers 90..110 across, so (40, 100) would be green only if it had not turned.
    // The corner node sits at pixel (10, 190) and its half-unit square covers 10..60 across and
    // 140..190 down, which puts (56, 144) inside and (64, 170) outside.
    ExpectPixels(Frame(), {{100, 20, Green()},
                           {100, 180, Green()},
                           {40, 100, Backdrop()},
                           {20, 170, Blue()},
                           {56, 144, Blue()},
                           {5, 195, Backdrop()},
                           {64, 170, Backdrop()},
                           {20, 136, Backdrop()}});
}

TEST_F(PrimitivesTest, FlipMirrorsThePicture) {
    auto texture = Texture::Create(20, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) texture->SetPixel(x, y, x < 10 ? Red() : Green());
    }
    texture->SetFilter(Texture::Filter::Point);
    auto& plain = CreateNode("Plain", {0, 0.5f, 0})
                      .AddComponent<SpriteRenderer>(Sprite::Create(texture, {0, 0, 20, 10}, {0.5f, 0.5f}, 10));
    // Shares the first renderer's sprite, so the flip must act on this renderer alone and leave
    // the plain one red on the left.
    auto& flipped = CreateNode("Flipped", {0, -0.5f, 0}).AddComponent<SpriteRenderer>(plain.GetSprite());
    flipped.SetFlipX(true);
    // A negative x scale mirrors as well; mirrored twice is plain again.
    Engine::Node& twice = CreateNode("Twice", {0, -0.9f, 0});
    // At 0.2 of its height this strip covers rows 180..200, over the lower end of the flipped
    // picture. Red at (50, 190) therefore comes from the strip, as the flipped picture is green
    // there.
    twice.SetLocalScale({-1, 0.2f, 1});
    twice.AddComponent<SpriteRenderer>(plain.GetSprite()).SetFlipX(true);
    ExpectPixels(Frame(), {{50, 50, Red()},
                           {150, 50, Green()},
                           {50, 150, Green()},
                           {150, 150, Red()},
                           {50, 190, Red()},
                           {150, 190, Green()}});
}

TEST_F(PrimitivesTest, ColourTintsAndAlphaBlends) {
    auto& left = CreateNode("Left", {-0.5f, 0, 0}).AddComponent<SpriteRenderer>(SolidSprite({255, 255, 255, 255}));
    left.SetColor(Color::FromBytes(0, 0, 255));
    auto& right = CreateNode("Right", {0.5f, 0, 0}).AddComponent<SpriteRenderer>(SolidSprite({255, 255, 255, 255}));
    // Half-transparent white over the black backdrop gives about 128 in each channel.
    right.SetAlpha(0.5f);
    auto& hidden = CreateNode("Hidden", {0, 0.8f, 0}).AddComponent<SpriteRenderer>(SolidSprite(Red()));
    hidden.SetAlpha(0);
    ExpectPixels(Frame(), {{50, 100, Blue()}, {150, 100, {128, 128, 128, 255}}, {100, 20, Backdrop()}});
}

TEST_F(PrimitivesTest, MeshHasVertexColoursAndLineHasWidth) {
    auto& mesh = CreateNode("Mesh").AddComponent<MeshRenderer>();
    // On the target the corners are (0, 100), (200, 100) and (100, 0).
    mesh.GetMesh().SetVertices({{-1, 0}, {1, 0}, {0, 1}});
    mesh.GetMesh().SetColors({Color::FromBytes(255, 0, 0), Color::FromBytes(0, 255, 0), Color::FromBytes(0, 0, 255)});
    mesh.GetMesh().SetTriangles({0, 1, 2});
    auto& line = CreateNode("Line", {0, -0.5f, 0}).AddComponent<LineRenderer>();
    line.SetPoints({{-1, 0}, {1, 0}});
    // 0.2 units are 20 pixels around row 150, so the line fills 140..160: row 141 is yellow, 135
    // and 165 are not.
    line.SetWidth(0.2f, 0.2f);
    line.SetColor(Color::FromBytes(255, 255, 0));
    const Image frame = Frame();
    // Near each corner its own colour; outside the triangle nothing.
    ExpectPixels(frame, {{8, 97, Red()},
                         {192, 97, Green()},
                         {100, 8, Blue()},
                         {20, 20, Backdrop()},
                         {100, 150, {255, 255, 0, 255}},
                         {30, 141, {255, 255, 0, 255}},
                         {100, 165, Backdrop()},
                         {100, 135, Backdrop()}});
}

TEST_F(PrimitivesTest, TextShowsInItsColourWhereItIs) {
    auto& text = CreateNode("Label", {0, 0.5f, 0}).AddComponent<TextRenderer>();
    text.SetText("HELLO");
    text.SetFontSize(0.4f);
    text.SetColor(Color::FromBytes(255, 255, 0));
    const Image frame = Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Color32 pixel = frame.PixelAt(x, y);
            // Red tells the yellow text from the black backdrop; faint edge pixels below 128 are
            // not counted.
            if (pixel.r < 128) continue;
            EXPECT_LT(pixel.b, 40) << "text is yellow";
            (y >= 25 && y <= 75 ? inside : outside)++;
        }
    }
    // Proves that text was drawn at all, since an empty frame would also have nothing outside the
    // band.
    EXPECT_GT(inside, 150);
    EXPECT_EQ(outside, 0);
}

TEST_F(PrimitivesTest, ClipRectanglesKeepDrawingInside) {
    auto contributor = _graphics.System().AddContributor([](RenderSystem::Frame& frame) {
        // Given as x, y, width and height, so this one spans 20..80 both ways.
        frame.list.PushClip({20, 20, 60, 60});
        frame.list.Quad({}, SolidQuad({100, 100}, {200, 200}, Color::FromBytes(255, 0, 0)));
        frame.list.PushClip({70, 70, 100, 100});  // within the first: 70..80
        // The quad fills the whole target and only the clips limit it. Pixel (90, 90) lies in the
        // second rectangle but not in the first, so it shows that a nested clip narrows the outer
        // one and does not replace it.
        frame.list.Quad({}, SolidQuad({100, 100}, {200, 200}, Color::FromBytes(0, 255, 0)));
        frame.list.PopClip();
        frame.list.PopClip();
    });
    ExpectPixels(
        Frame(),
        {{25, 25, Red()}, {75, 75, Green()}, {85, 50, Backdrop()}, {10, 10, Backdrop()}, {90, 90, Backdrop()}});
}

TEST_F(PrimitivesTest, CameraDrawsOnlyInItsViewport) {
    // The bottom half, looking at (0, 0): 2 units high over 100 pixels.
    _camera->SetViewport({0, 0, 1, 0.5f});
    _camera->SetBackgroundColor(Color::FromBytes(0, 0, 255));
    Engine::Node& big = CreateNode("Big");
    big.SetLocalScale({4, 4, 1});
    // A quarter unit scaled by 4 is one unit, or 50 pixels in this view, so the sprite covers
    // 75..125 across and 125..175 down. Beside it the camera's blue shows, and above the viewport
    // the backdrop stays.
    big.AddComponent<SpriteRenderer>(SolidSprite({255, 255, 255, 255}, 0.25f));
    ExpectPixels(Frame(), {{100, 50, Backdrop()}, {100, 150, {255, 255, 255, 255}}, {10, 150, Blue()}});
}

}  // namespace
}  // namespace Render::Testing
