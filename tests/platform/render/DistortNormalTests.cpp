/*
 * Draws a square with the distortion shader over a pattern whose colours record each pixel's
 * position, then reads the frame back to see where every checked pixel was taken from. The normal
 * map gives the direction of the shift, the material's intensity its length, and the threshold
 * which slopes count. Set changes the material the mesh already uses, so the next frame shows it.
 * Some tests go through saved PNG files, which stay on disk for viewing, and a derived fixture
 * repeats the basic shift in a window.
 */
#include "RenderTestSupport.h"

#include "platform/render/DistortNormal.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NormalMap.h"
#include "platform/render/SpriteRenderer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Render::Testing {
namespace {

namespace fs = std::filesystem;

// A picture that tells where each pixel came from: red is its column, green its row, and blue a checker of
// 20-pixel squares that shows a shift at a glance.
std::shared_ptr<Texture> PositionPattern(int size) {
    // Red and green are single bytes, so a position is unambiguous only up to a size of 256.
    auto texture = Texture::Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool dark = (x / 20 + y / 20) % 2 == 0;
            texture->SetPixel(x, y,
                              {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(dark ? 40 : 255), 255});
        }
    }
    // Without point sampling, neighbouring texels would blend and the colours would no longer name
    // one source pixel.
    texture->SetFilter(Texture::Filter::Point);
    return texture;
}

// The same slope at every texel, so the whole square shifts evenly. 128 is flat, 255 a full slope
// one way and 1 a full slope the other; 166 gives (166 - 128) / 127, about 0.3.
std::shared_ptr<Texture> UniformNormals(std::uint8_t red, std::uint8_t green, std::uint8_t alpha = 255) {
    auto texture = Texture::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {red, green, 255, alpha});
    }
    texture->SetFilter(Texture::Filter::Point);
    return texture;
}

fs::path KeptPicture(const std::string& name) {
    const fs::path folder = fs::path(TIDEWELL_ASSETS_DIR).parent_path() / "screenshots";
    fs::create_directories(folder);
    return folder / name;
}

// The pattern fills the 200×200 target; a unit square at the centre (pixels 50..149) distorts it.
class DistortNormalTest : public OffscreenTest {
protected:
    // The target is a parameter so that the window fixture can reuse the whole scene. At 100
    // pixels a unit, the pattern covers the target exactly.
    explicit DistortNormalTest(RenderTarget target = RenderTarget::Offscreen) : OffscreenTest(target) {
        CreateNode("Pattern").AddComponent<SpriteRenderer>(
            Sprite::Create(PositionPattern(Size), {0, 0, Size, Size}, {0.5f, 0.5f}, 100));
        Engine::Node& node = CreateNode("Distortion");
        mesh = &node.AddComponent<MeshRenderer>();
        mesh->GetMesh().SetVertices({{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}});
        // v is 0 at the top edge and 1 at the bottom, so the texture stands upright on the square.
        mesh->GetMesh().SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->GetMesh().SetTriangles({0, 1, 2, 2, 3, 0});
        // Drawn after the pattern, which must already be in the picture for the square to distort
        // it.
        mesh->SetSortingOrder(1);
        material = std::make_shared<Material>(std::string(DistortNormal::ShaderName));
        mesh->SetSharedMaterial(material);
    }

    // Writes all four properties, so nothing carries over from an earlier call. The mesh's own
    // colour and rotation are left as they are.
    void Set(const std::shared_ptr<Texture>& normals, float intensity, float threshold = 0,
             Color color = Color::White()) {
        material->SetTexture(DistortNormal::MainTexProperty, normals);
        material->SetFloat(DistortNormal::IntensityProperty, intensity);
        material->SetFloat(DistortNormal::ThresholdProperty, threshold);
        material->SetColor(DistortNormal::ColorProperty, color);
    }

    // Where the pixel at (x, y) was taken from, as its red and green tell.
    static std::pair<int, int> Source(const Image& image, int x, int y) {
        const Color32 pixel = image.PixelAt(x, y);
        return {pixel.r, pixel.g};
    }

    MeshRenderer* mesh = nullptr;
    std::shared_ptr<Material> material;
};

struct ShiftCase {
    const char* name;
    std::uint8_t red;
    std::uint8_t green;
    float rotation;  // of the mesh, degrees counterclockwise
    float intensity;
    float threshold;
    int dx;  // where on the target each covered pixel is taken from, relative to itself
    int dy;
};

TEST_F(DistortNormalTest, EachCoveredPixelIsTakenFromWhereItsNormalPoints) {
    // Intensity 10 on a 100-pixel square: a full slope moves 10 pixels.
    const ShiftCase cases[] = {
        {"red right", 255, 128, 0, 10, 0, 10, 0},
        {"red left", 1, 128, 0, 10, 0, -10, 0},
        {"green up the texture", 128, 255, 0, 10, 0, 0, -10},
        {"slope at half intensity", 255, 1, 0, 5, 0, 5, 5},
        {"turned with the mesh", 255, 128, 90, 10, 0, 0, -10},
        {"intensity 0", 255, 255, 0, 0, 0, 0, 0},
        {"flat", 128, 128, 0, 10, 0, 0, 0},
        {"slope 0.3 above threshold 0.2", 166, 128, 0, 10, 0.2f, 3, 0},
        {"slope 0.3 within threshold 0.5", 166, 128, 0, 10, 0.5f, 0, 0},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, so the turned one doesn't affect those after it.
        mesh->GetNode().SetLocalRotation(c.rotation);
        Set(UniformNormals(c.red, c.green), c.intensity, c.threshold);
        const Image image = Frame();
        // Includes two opposite corners of the square; near its edges the source lies outside the
        // square, where the pattern continues.
        for (auto [x, y] : {std::pair{50, 50}, {75, 120}, {100, 100}, {149, 149}, {120, 60}}) {
            EXPECT_EQ(Source(image, x, y), std::pair(x + c.dx, y + c.dy)) << "at " << x << ", " << y;
        }
        for (auto [x, y] : {std::pair{49, 100}, {150, 100}, {100, 49}, {100, 150}, {10, 190}})
            EXPECT_EQ(Source(image, x, y), std::pair(x, y)) << "outside, at " << x << ", " << y;
    }
}

TEST_F(DistortNormalTest, IntensityZeroDrawsThePictureUnchangedAndTheShiftShowsInThePng) {
    mesh->SetEnabled(false);
    // The reference is drawn with the square switched off, so the comparison below shows that
    // intensity 0 leaves the entire picture untouched.
    const Image plain = Frame();
    mesh->SetEnabled(true);
    Set(UniformNormals(255, 128), 0);
    const fs::path unshifted = KeptPicture("distort-unshifted.png");
    ASSERT_TRUE(_graphics.System().SaveScreenshot(unshifted));
    Set(UniformNormals(255, 128), 10);
    const fs::path shifted = KeptPicture("distort-shifted.png");
    ASSERT_TRUE(_graphics.System().SaveScreenshot(shifted));

    auto still = Image::Load(unshifted);
    auto moved = Image::Load(shifted);
    ASSERT_TRUE(still && moved);
    EXPECT_EQ(still.Value(), plain);
    // The checker's edge at column 60 inside the square now lies at 50; outside it stays at 60.
    EXPECT_EQ(moved.Value().PixelAt(55, 100).b, plain.PixelAt(65, 100).b);
    EXPECT_NE(moved.Value().PixelAt(55, 100).b, plain.PixelAt(55, 100).b);
    // Row 30 lies above the square, which starts at row 50.
    EXPECT_EQ(moved.Value().PixelAt(55, 30), plain.PixelAt(55, 30));
}

TEST_F(DistortNormalTest, ColourTintsAndItsAlphaAndTheTexelsAlphaBlendOverThePicture) {
    // Flat normals and intensity 0 keep each pixel in place, so the tint alone takes red from 100
    // to 50 while green stays 80.
    Set(UniformNormals(128, 128), 0, -1, Color{0.5f, 1, 1, 1});
    Image image = Frame();
    EXPECT_EQ(image.PixelAt(100, 80).r, 50) << "red halved";
    EXPECT_EQ(image.PixelAt(100, 80).g, 80);

    Set(UniformNormals(255, 128), 10, 0, Color{1, 1, 1, 0.5f});
    image = Frame();
    // Full shift reads 110 and the picture beneath reads 100, so half of each gives 105.
    EXPECT_EQ(Source(image, 100, 80), std::pair(105, 80)) << "half of the moved picture over the picture";

    Set(UniformNormals(255, 128, 0), 10);
    EXPECT_EQ(Source(Frame(), 100, 80), std::pair(100, 80)) << "a transparent texel changes nothing";

    mesh->SetColor(Color{1, 1, 1, 0.5f});  // the renderer's colour multiplies the material's
    // Set puts the material's colour back to white, so the half transparency comes from the
    // renderer alone.
    Set(UniformNormals(255, 128), 10);
    EXPECT_EQ(Source(Frame(), 100, 80), std::pair(105, 80));
}

TEST_F(DistortNormalTest, AnotherShaderOrNoNormalMapDrawsNoDistortion) {
    Set(UniformNormals(255, 128), 10);
    mesh->SetSharedMaterial(std::make_shared<Material>("Sprites/Default"));
    mesh->SetColor(Color{0, 0, 0, 1});
    EXPECT_EQ(Frame().PixelAt(100, 100), Backdrop()) << "drawn as a plain black mesh";

    // Undoes the black from the check above, so that only the missing normal map is being tested.
    mesh->SetColor(Color::White());
    mesh->SetSharedMaterial(material);
    material->SetTexture(DistortNormal::MainTexProperty, nullptr);
    EXPECT_EQ(Source(Frame(), 100, 100), std::pair(100, 100));
    // Counts the frame just drawn by the line above: without a normal map the mesh issues no
    // command at all.
    EXPECT_EQ(_graphics.System().LastCommandCount(), 1u) << "only the pattern";
}

// The ring the effects use, over the pattern: the checker bends across the ring, inside and outside it
// stays straight. Kept as screenshots/distort-ring.png.
TEST_F(DistortNormalTest, ARingBendsThePictureOnlyAcrossTheRing) {
    mesh->GetNode().SetLocalScale({1.8f, 1.8f, 1});
    // The radii are fractions of half the square, 90 pixels: 0.6 gives 54 and 1.0 gives 90, with
    // the middle of the ring at 72.
    Set(NormalMap::Ring(128, 0.6f, 1.0f), 4, 0.05f, Color{1, 1, 0.8f, 1});
    const fs::path file = KeptPicture("distort-ring.png");
    ASSERT_TRUE(_graphics.System().SaveScreenshot(file));
    auto saved = Image::Load(file);
    ASSERT_TRUE(saved);
    const Image& image = saved.Value();
    // 180 pixels across: the ring runs from 54 to 90 pixels from the centre, steepest at 72.
    EXPECT_EQ(Source(image, 100, 100), std::pair(100, 100)) << "the middle is flat";
    // 4 % of 180 is 7.2, which lands on the pixel 7 further out.
    EXPECT_EQ(Source(image, 100 + 72, 100).first, 100 + 72 + 7) << "moved outwards by 4 % of 180";
    EXPECT_EQ(Source(image, 100, 100 - 72).second, 100 - 72 - 7);
    const int checker = image.PixelAt(100 + 72, 100).b;
    // The pattern's blue is 40 or 255, and 0.8 of these is 32 or 204; either may lie at the source
    // pixel.
    EXPECT_TRUE(checker == 32 || checker == 204) << "blue tinted by 0.8 where it moves: " << checker;
    EXPECT_EQ(Source(image, 100 + 52, 100), std::pair(152, 100)) << "inside the ring";
    // The square covers 10 to 189, so this pixel is on the mesh, but it is about 120 pixels from
    // the centre, beyond the ring's 90.
    EXPECT_EQ(Source(image, 15, 15), std::pair(15, 15)) << "the square's corner, outside the circle";
}

// Repeats the scene with a window as the target; only the constructor's argument differs.
class DistortNormalWindowTest : public DistortNormalTest {
protected:
    DistortNormalWindowTest() : DistortNormalTest(RenderTarget::Window) {}
};

TEST_F(DistortNormalWindowTest, AWindowDrawsTheSameShift) {
    // Stops the test if the renderer isn't drawing to a window, since the shift below would
    // otherwise prove nothing about one.
    ASSERT_EQ(_graphics.GetRenderer().Target(), RenderTarget::Window);
    Set(UniformNormals(255, 128), 10);
    _runtime.RunFrames(2);
    EXPECT_EQ(Source(Frame(), 100, 100), std::pair(110, 100));
}

}  // namespace
}  // namespace Render::Testing
