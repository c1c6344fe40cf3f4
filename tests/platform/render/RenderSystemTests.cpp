/*
 * Checks which renderers and contributors reach the frame, in what order, and when the frame is
 * really drawn. Tests change the scene trees or the render system, run the runtime where the
 * change calls for it, then read single pixels of a captured frame. Stepping builds the draw list,
 * but offscreen it puts nothing on the target unless drawing every frame is switched on; Frame()
 * draws and returns the image.
 */
#include "RenderTestSupport.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <functional>

namespace Render::Testing {
namespace {

class RenderSystemTest : public OffscreenTest {};

TEST_F(RenderSystemTest, OnlyEnabledRenderersOnActiveNodesOfLoadedScenesDraw) {
    _runtime.Scenes().RegisterScene("Board", [](Engine::Scene& scene) {
        scene.CreateNode("Piece").AddComponent<SpriteRenderer>(SolidSprite(Green(), 0.5f));
    });
    // Loaded beside the test's own scene, whose camera and nodes stay in use.
    _runtime.Scenes().LoadSceneAdditive("Board");
    Engine::Node& hidden = CreateNode("Hidden", {-0.7f, 0, 0});
    hidden.AddComponent<SpriteRenderer>(SolidSprite(Red(), 0.5f));
    hidden.SetActive(false);
    auto& disabled = CreateNode("Disabled", {0.7f, 0, 0}).AddComponent<SpriteRenderer>(SolidSprite(Red(), 0.5f));
    disabled.SetEnabled(false);
    _runtime.Step();
    Image frame = Frame();
    EXPECT_TRUE(Near(frame.PixelAt(100, 100), Green()));
    EXPECT_TRUE(Near(frame.PixelAt(30, 100), Backdrop()));
    EXPECT_TRUE(Near(frame.PixelAt(170, 100), Backdrop()));
    // Now all three are turned round. The red squares appear at the same pixels, so they were
    // absent before because of their flags and not because of where they are.
    hidden.SetActive(true);
    disabled.SetEnabled(true);
    _runtime.Scenes().UnloadScene("Board");
    _runtime.Step();
    frame = Frame();
    EXPECT_TRUE(Near(frame.PixelAt(100, 100), Backdrop()));
    EXPECT_TRUE(Near(frame.PixelAt(30, 100), Red()));
    EXPECT_TRUE(Near(frame.PixelAt(170, 100), Red()));
}

// Renderers on one spot: the last in tree order is on top, whatever changed the trees since the last frame.
TEST_F(RenderSystemTest, TreeOrderIsFollowedAcrossFramesThroughEveryKindOfChange) {
    Engine::Node& red = CreateNode("Red");
    red.AddComponent<SpriteRenderer>(SolidSprite(Red()));
    Engine::Node& blue = CreateNode("Blue");
    auto& blueSprite = blue.AddComponent<SpriteRenderer>(SolidSprite(Blue()));
    Engine::Node* green = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        Color32 top;
    };
    // The changes add up: each case starts from the trees the one before it left, so their order
    // matters. Blue under red is still on top because a child comes after its parent. The new
    // green node changes nothing until it gets a renderer.
    const Case cases[] = {
        {"as made", [] {}, Blue()},
        {"reordered", [&] { red.SetAsLastSibling(); }, Red()},
        {"moved under the other", [&] { blue.SetParent(&red); }, Blue()},
        {"a node made last", [&] { green = &CreateNode("Green"); }, Blue()},
        {"a renderer added to it", [&] { green->AddComponent<SpriteRenderer>(SolidSprite(Green())); }, Green()},
        {"that node destroyed", [&] { Engine::Destroy(*green); }, Blue()},
        {"a renderer destroyed", [&] { Engine::Destroy(blueSprite); }, Red()},
    };
    for (const Case& c : cases) {
        c.change();
        _runtime.RunFrames(1);
        const Color32 top = Frame().PixelAt(100, 100);
        EXPECT_TRUE(Near(top, c.top)) << c.what << ": " << Describe(top);
    }
}

TEST_F(RenderSystemTest, OffscreenFramesBuildTheListButDrawOnlyWhenCaptured) {
    CreateNode("Red").AddComponent<SpriteRenderer>(SolidSprite(Red(), 0.5f));
    Renderer& renderer = _graphics.GetRenderer();
    _runtime.RunFrames(3);
    EXPECT_EQ(_graphics.System().LastCommandCount(), 1u);
    // Three frames have run and the list holds its one command, yet nothing was drawn; the capture
    // below makes the count 1.
    EXPECT_EQ(renderer.DrawnCount(), 0u);
    const Image frame = Frame();
    EXPECT_EQ(renderer.DrawnCount(), 1u);
    EXPECT_TRUE(Near(frame.PixelAt(100, 100), Red()));
    // Asked for, every frame draws again; without, the target keeps whatever it holds.
    _graphics.System().SetDrawEveryFrame(true);
    // Wipes the red square left by the capture, which would otherwise look like a fresh drawing
    // after the step.
    renderer.Clear(Color::Black());
    _runtime.Step();
    EXPECT_TRUE(Near(renderer.ReadPixels().PixelAt(100, 100), Red()));
    _graphics.System().SetDrawEveryFrame(false);
    renderer.Clear(Color::Black());
    _runtime.Step();
    EXPECT_TRUE(Near(renderer.ReadPixels().PixelAt(100, 100), Backdrop()));
}

TEST_F(RenderSystemTest, ContributorsRunWhileConnectedAndCannotLeakClips) {
    int calls = 0;
    {
        // The connection ends with this block, so of the four frames run only the two inside it
        // are counted.
        auto contributor = _graphics.System().AddContributor([&](RenderSystem::Frame& frame) {
            ++calls;
            EXPECT_EQ(frame.width, Size);
            EXPECT_EQ(frame.mainCamera, _camera);
            EXPECT_NE(frame.sprites, nullptr);
            frame.list.PushClip({0, 0, 10, 10});  // never popped
        });
        _runtime.RunFrames(2);
    }
    _runtime.RunFrames(2);
    EXPECT_EQ(calls, 2);
    CreateNode("Red").AddComponent<SpriteRenderer>(SolidSprite(Red()));
    // The clip left open above covers only 0..10 both ways, so the sprite would be missing here if
    // that clip had outlived its frame.
    EXPECT_TRUE(Near(Frame().PixelAt(100, 100), Red()));
}

TEST_F(RenderSystemTest, NoCameraMeansNoWorldButContributorsStillDraw) {
    _camera->SetEnabled(false);
    // With no camera to fill the target, the system's own background colour is what shows.
    _graphics.System().SetBackgroundColor(Color::FromBytes(0, 0, 255));
    CreateNode("Red").AddComponent<SpriteRenderer>(SolidSprite(Red()));
    auto contributor = _graphics.System().AddContributor([](RenderSystem::Frame& frame) {
        EXPECT_EQ(frame.mainCamera, nullptr);
        QuadDraw quad;
        // Contributor quads are placed in target pixels and need no camera: this one covers 5..15
        // both ways.
        quad.position = {10, 10};
        quad.size = {10, 10};
        quad.color = Color::FromBytes(0, 255, 0);
        frame.list.Quad({SortingLayers::UiId, 0}, quad);
    });
    const Image frame = Frame();
    EXPECT_TRUE(Near(frame.PixelAt(100, 100), Blue()));
    EXPECT_TRUE(Near(frame.PixelAt(10, 10), Green()));
}

TEST_F(RenderSystemTest, BrokenMeshIsLoggedNotDrawn) {
    auto& mesh = CreateNode("Mesh").AddComponent<MeshRenderer>();
    mesh.GetMesh().SetVertices({{-1, -1}, {1, -1}, {0, 1}});
    // Index 7 is past the last vertex, 2. With valid indices the triangle would cover the centre
    // pixel probed below.
    mesh.GetMesh().SetTriangles({0, 1, 7});
    // Made before the capture, so that it is listening when the mesh is rejected.
    Engine::LogCapture log;
    EXPECT_TRUE(Near(Frame().PixelAt(100, 100), Backdrop()));
    EXPECT_TRUE(log.Contains("not triangles of its vertices"));
    // The bounds come from the vertices alone, so the rejected triangles do not change them.
    EXPECT_EQ(mesh.GetMesh().Bounds(), (Rect{-1, -1, 2, 2}));
}

}  // namespace
}  // namespace Render::Testing
