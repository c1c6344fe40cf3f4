/*
 * Checks how an orthographic camera maps between world units, viewport fractions and screen
 * pixels, first on the plain projection value, then on the Camera component. The component tests
 * also cover which camera counts as the main one, how cameras are ordered, and how the node's
 * position and the shared target size feed the projection.
 */
#include "RenderTestSupport.h"

#include <cmath>

namespace Render::Testing {
namespace {

TEST(OrthoProjectionTest, WorldAndScreenConvertBothWays) {
    struct Case {
        const char* what;
        OrthoProjection camera;
        Engine::Vector3 world;
        Vector2 screen;
    };
    // The size is half the viewport's height in units: size 5 on 1280 pixels gives 1280 / 10 = 128
    // pixels a unit. With the camera at x = 10, the point 11 lands at 360 + 128 = 488. Viewport
    // rectangles count y from the bottom while the screen counts it from the top, so the top of
    // the bottom half is screen row 640.
    const Case cases[] = {
        {"origin at the centre", {{0, 0}, 5, {0, 0, 1, 1}, 720, 1280}, {0, 0, 0}, {360, 640}},
        {"world y up is screen y down", {{0, 0}, 5, {0, 0, 1, 1}, 720, 1280}, {0, 5, 0}, {360, 0}},
        {"128 pixels a unit", {{0, 0}, 5, {0, 0, 1, 1}, 720, 1280}, {-2.8125f, -5, 0}, {0, 1280}},
        {"camera moved", {{10, -3}, 5, {0, 0, 1, 1}, 720, 1280}, {11, -3, 0}, {488, 640}},
        {"z does not matter", {{0, 0}, 5, {0, 0, 1, 1}, 720, 1280}, {1, 1, 7}, {488, 512}},
        {"larger size", {{0, 0}, 10, {0, 0, 1, 1}, 720, 1280}, {1, 0, 0}, {424, 640}},
        {"bottom half viewport", {{0, 0}, 5, {0, 0, 1, 0.5f}, 720, 1280}, {0, 5, 0}, {360, 640}},
        {"right half viewport", {{0, 0}, 5, {0.5f, 0, 0.5f, 1}, 720, 1280}, {0, 0, 0}, {540, 640}},
        {"landscape target", {{0, 0}, 2, {0, 0, 1, 1}, 800, 400}, {4, -2, 0}, {800, 400}},
    };
    for (const Case& c : cases) {
        const Vector2 screen = c.camera.WorldToScreen(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.what;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.what;
        const Engine::Vector3 back = c.camera.ScreenToWorld(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4) << c.what;
        EXPECT_NEAR(back.y, c.world.y, 1e-4) << c.what;
        // Depth is lost on the way to the screen, so the point comes back on the plane z = 0 even
        // for the case at z = 7.
        EXPECT_EQ(back.z, 0) << c.what;
    }
}

TEST(OrthoProjectionTest, AspectViewportPointsAndPixelRect) {
    // In pixels the viewport starts at 0.25 * 720 = 180 and is 360 by 640, so 10 units of height
    // give 64 pixels a unit.
    const OrthoProjection camera{{1, 2}, 5, {0.25f, 0, 0.5f, 0.5f}, 720, 1280};
    EXPECT_NEAR(camera.Aspect(), 360.0f / 640.0f, 1e-6);
    EXPECT_NEAR(camera.PixelsPerUnit(), 64, 1e-4);
    EXPECT_EQ(camera.ViewportPixelRect(), (PixelRect{180, 640, 360, 640}));
    const Engine::Vector3 topRight = camera.ViewportToWorld({1, 1});
    EXPECT_NEAR(topRight.x, 1 + 5 * 360.0f / 640.0f, 1e-4);
    EXPECT_NEAR(topRight.y, 7, 1e-4);
    const Vector2 back = camera.WorldToViewport(topRight);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    // The viewport's top-right corner on screen.
    const Vector2 corner = camera.WorldToScreen(topRight);
    EXPECT_NEAR(corner.x, 540, 1e-3);
    EXPECT_NEAR(corner.y, 640, 1e-3);
}

TEST(CameraTest, MainPrefersTheTaggedCameraAndAllSortsByDepth) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.Scenes().PersistentScene();
    auto& first = scene.CreateNode("First").AddComponent<Camera>();
    first.SetDepth(5);
    auto& second = scene.CreateNode("Second").AddComponent<Camera>();
    second.SetDepth(-1);
    EXPECT_EQ(Camera::Main(), &first);
    second.GetNode().SetTag(std::string(Camera::MainTag));
    // The tag wins although the other camera has the greater depth; All, in contrast, goes by
    // rising depth and ignores the tag.
    EXPECT_EQ(Camera::Main(), &second);
    EXPECT_EQ(Camera::All(), (std::vector<Camera*>{&second, &first}));
    second.SetEnabled(false);
    // A disabled camera is passed over even when tagged, and a camera on an inactive node
    // likewise.
    EXPECT_EQ(Camera::Main(), &first);
    first.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraTest, FollowsItsNodeAndTheTarget) {
    Engine::Runtime runtime;
    Engine::Node& node = runtime.Scenes().PersistentScene().CreateNode("Camera");
    auto& camera = node.AddComponent<Camera>();
    // Static, so it applies to all cameras. The last line sets the usual size again for later
    // tests; the checks between are EXPECTs, which don't leave the test early.
    Camera::SetTargetSize(400, 800);
    node.SetLocalPosition({3, 4, -10});
    const Vector2 centre = camera.WorldToScreen({3, 4, 0});
    EXPECT_NEAR(centre.x, 200, 1e-4);
    EXPECT_NEAR(centre.y, 400, 1e-4);
    EXPECT_NEAR(camera.Aspect(), 0.5f, 1e-6);
    // 800 pixels over 10 units, from the default size of 5.
    EXPECT_NEAR(camera.PixelsPerUnit(), 80, 1e-4);
    Camera::SetTargetSize(720, 1280);
}

}  // namespace
}  // namespace Render::Testing
