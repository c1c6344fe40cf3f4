/*
 * Checks how a screen size becomes a canvas scale factor and how a canvas covers its screen or its
 * camera's view. The pure arithmetic runs through a parameter table against a 720×1280 reference.
 * The other tests change a canvas, scaler or camera, call Step so that a frame applies the change,
 * and then read sizes and screen rectangles. Positions inside a canvas grow upwards, while screen
 * rectangles count y down from the top.
 */
#include "UiTestSupport.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace UI::Testing {
namespace {

struct ScaleCase {
    const char* name;
    Render::Vector2 screen;
    ScreenMatchMode mode;
    // 0 follows the width and 1 the height. The Expand row passes 0 as well, but its result does
    // not come from it: the width alone would give 1440 / 720 = 2, yet 1 is expected.
    float match;
    float scale;
};

class ScalerMathTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScalerMathTest, ScaleAgainstTheReferenceResolution) {
    const ScaleCase& c = GetParam();
    EXPECT_NEAR(CanvasScaler::ScaleFor(c.screen, {720, 1280}, c.mode, c.match), c.scale, 1e-4f);
}

// The halfway rows tell a logarithmic blend from a linear one: ratios 2 and 1 give 2^((1 + 0) / 2)
// = 1.414, where a plain average would be 1.5. An empty screen must give a plain 0, although the
// logarithm of 0 is infinite. Row names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerMathTest,
    ::testing::Values(
        ScaleCase{"ReferenceSize", {720, 1280}, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        ScaleCase{"FullHdMatchWidth", {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0, 1.5f},
        ScaleCase{"WideMatchWidth", {1440, 1280}, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        ScaleCase{"WideMatchHeight", {1440, 1280}, ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        ScaleCase{
            "WideHalfwayBlendsInLogSpace", {1440, 1280}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        ScaleCase{"NarrowHalfway", {360, 1280}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f)},
        ScaleCase{"TabletMatchHeight", {1536, 2048}, ScreenMatchMode::MatchWidthOrHeight, 1, 1.6f},
        ScaleCase{"ExpandTakesTheSmaller", {1440, 1280}, ScreenMatchMode::Expand, 0, 1},
        ScaleCase{"ShrinkTakesTheLarger", {1440, 1280}, ScreenMatchMode::Shrink, 0, 2},
        ScaleCase{"EmptyScreen", {0, 0}, ScreenMatchMode::MatchWidthOrHeight, 0, 0}),
    [](const ::testing::TestParamInfo<ScaleCase>& param) { return std::string(param.param.name); });

TEST(CanvasScalerTest, CanvasCoversTheScreenInReferenceUnits) {
    UiHarness ui({}, 1080, 1920);
    // Anchored at the top right with its centre 50 units in from both edges, so the 100 unit
    // square touches them.
    RectTransform& corner = Element(ui.Root(), "Corner", {100, 100}, {-50, -50}, {1, 1});
    ui.Step();
    EXPECT_FLOAT_EQ(ui.GetCanvas().ScaleFactor(), 1.5f);
    EXPECT_FLOAT_EQ(ui.GetCanvas().Size().x, 720);
    EXPECT_FLOAT_EQ(ui.GetCanvas().Size().y, 1280);
    // 100 canvas units are 150 pixels, flush with the screen's top-right corner.
    const auto bounds = corner.ScreenRect();
    EXPECT_NEAR(bounds.min.x, 930, 1e-2f);
    EXPECT_NEAR(bounds.max.x, 1080, 1e-2f);
    EXPECT_NEAR(bounds.min.y, 0, 1e-2f);
    EXPECT_NEAR(bounds.max.y, 150, 1e-2f);
}

// A scaler that measures a camera-like viewport: the replaceable computation.
class HalfViewportScaler : public CanvasScaler {
protected:
    // Runs for the ScaleWithScreenSize mode, which the test has to select. On the harness's 720
    // pixel wide screen the halved width gives 360 / 720 = 0.5.
    void HandleScaleWithScreenSize() override {
        const Render::Vector2 screen = Canvas::ScreenSize();
        SetScaleFactor(
            ScaleFor({screen.x * 0.5f, screen.y}, ReferenceResolution(), GetScreenMatchMode(), MatchWidthOrHeight()));
        SetReferencePixelsPerUnit(200);
    }
};

TEST(CanvasScalerTest, SubclassReplacesTheScreenSizeComputation) {
    UiHarness ui;
    Engine::Node& node = ui.Root().CreateChild("Holder");
    // Detached, so that this canvas is a root of its own and not nested in the harness's canvas.
    node.SetParent(nullptr);
    auto& canvas = node.AddComponent<Canvas>();
    auto& scaler = node.AddComponent<HalfViewportScaler>();
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    ui.Step();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(canvas.ReferencePixelsPerUnit(), 200);
    // 720 pixels at half a pixel per unit make 1440 units.
    EXPECT_FLOAT_EQ(canvas.Size().x, 1440);
}

// The factor is taken as given and divides the screen: 720 / 2 = 360 units.
TEST(CanvasScalerTest, ConstantPixelSizeUsesItsFactor) {
    UiHarness ui;
    auto* scaler = ui.Root().GetComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactorSetting(2);
    ui.Step();
    EXPECT_FLOAT_EQ(ui.GetCanvas().ScaleFactor(), 2);
    EXPECT_FLOAT_EQ(ui.GetCanvas().Size().x, 360);
}

}  // namespace
}  // namespace UI::Testing

namespace UI::Testing {
namespace {

TEST(CanvasCameraTest, ScreenSpaceCameraCanvasCoversTheCameraViewport) {
    UiHarness ui;
    Engine::Node& cameraNode = ui.GetRuntime().Scenes().PersistentScene().CreateNode("Main Camera");
    // Off the origin, so that a canvas left at the world's centre would fail the position checks
    // below.
    cameraNode.SetLocalPosition({3, -2, 0});
    auto& camera = cameraNode.AddComponent<Render::Camera>();
    // The middle half of the screen's height: 720×640 pixels from y 320.
    camera.SetViewport({0, 0.25f, 1, 0.5f});
    Canvas& canvas = ui.GetCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    // Flush with the viewport's top-left corner: x 0..100 and y 320..420 on the screen.
    RectTransform& corner = Element(ui.Root(), "Corner", {100, 100}, {50, -50}, {0, 1});
    ui.Step();
    EXPECT_FLOAT_EQ(canvas.Size().x, 720);
    EXPECT_FLOAT_EQ(canvas.Size().y, 640);
    const auto bounds = corner.ScreenRect();
    EXPECT_NEAR(bounds.min.x, 0, 1e-2f);
    EXPECT_NEAR(bounds.min.y, 320, 1e-2f);
    EXPECT_NEAR(bounds.max.y, 420, 1e-2f);
    // The canvas lives in the camera's world, centred on it.
    const Engine::Vector3 centre = ui.Root().WorldPosition();
    EXPECT_NEAR(centre.x, 3, 1e-4f);
    EXPECT_NEAR(centre.y, -2, 1e-4f);
    corner.GetNode().AddComponent<Image>();
    // The centre of the corner's rectangle. No frame runs after the image is added, so it must be
    // hittable at once.
    const auto hit = ui.Events().Raycast({50, 370});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Node(), &corner.GetNode());
    // Without its camera it is an overlay again.
    camera.SetEnabled(false);
    ui.Step();
    EXPECT_FLOAT_EQ(canvas.Size().y, 1280);
}

}  // namespace
}  // namespace UI::Testing
