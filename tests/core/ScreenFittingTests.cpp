// Fitting the interface and the backgrounds to the screen's shape: the camera canvas scaler's computation,
// the match switches, the letterboxing viewport, the background scale and the shrinking content fitter.
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Widgets/Screen/AspectRatioAdjuster.h"
#include "core/Widgets/Screen/BackGroundItemsScale.h"
#include "core/Widgets/Screen/CameraCanvasScaler.h"
#include "core/Widgets/Screen/CameraCanvasScalerOnRatio.h"
#include "core/Widgets/Screen/CanvasScaleModeSwitcher.h"
#include "core/Widgets/Screen/ScaledContentSizeFitter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/UiHarness.h"

namespace Tidewell {
namespace {

using UI::ScreenMatchMode;

struct ScaleRow {
    Render::Vector2 screen;
    ScreenMatchMode mode;
    float match;
    float expected;
};

// Each axis gives a ratio of screen to reference, and the mode combines them. For 1440x1280 the
// ratios are 2 and 1: width gives 2, height 1, and a match of 0.5 gives 2^((1 + 0) / 2) = 1.414,
// where a linear blend would give 1.5. Expand takes the smaller ratio and Shrink the larger. A
// zero screen width or a mode outside the enum gives 0.
TEST(ScreenFittingTest, CameraCanvasScalerComputation) {
    const Render::Vector2 reference{720, 1280};
    const std::vector<ScaleRow> rows = {
        {{720, 1280}, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        {{1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0, 1.5f},
        {{1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 1, 1.5f},
        // 1440 wide (x2), 1280 tall (x1): the blend is taken in log2 space.
        {{1440, 1280}, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {{1440, 1280}, ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        {{1440, 1280}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        {{1440, 1280}, ScreenMatchMode::MatchWidthOrHeight, 1.5f, 1},  // the match is clamped to 0..1
        {{1440, 1280}, ScreenMatchMode::Expand, 0, 1},
        {{1440, 1280}, ScreenMatchMode::Shrink, 0, 2},
        {{1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1, 0.84375f},  // a landscape screen by height
        {{0, 1280}, ScreenMatchMode::MatchWidthOrHeight, 0, 0},
        {{720, 1280}, static_cast<ScreenMatchMode>(7), 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(CameraCanvasScaler::ScaleFactorFor(row.screen, reference, row.mode, row.match), row.expected, 1e-5f)
            << row.screen.x << "x" << row.screen.y << " mode " << static_cast<int>(row.mode) << " match " << row.match;
    }
    // A zero reference size must give 0 too, not an infinite factor.
    EXPECT_EQ(CameraCanvasScaler::ScaleFactorFor({720, 1280}, {0, 0}, ScreenMatchMode::Expand, 0), 0);
}

// The scaler measures what the camera shows: the screen size times the viewport's width and height
// fractions, here 2400 * 0.9028 = 2166.72 by 1000 * 1. The viewport's offset plays no part, and a
// null viewport means the whole screen.
TEST(ScreenFittingTest, MeasuredSizeFollowsTheCameraViewport) {
    const Render::Rect bars{0.0486f, 0, 0.9028f, 1};
    const Render::Vector2 measured = CameraCanvasScaler::MeasuredSize({2400, 1000}, &bars);
    EXPECT_NEAR(measured.x, 2166.72f, 0.01f);
    EXPECT_FLOAT_EQ(measured.y, 1000);
    EXPECT_EQ(CameraCanvasScaler::MeasuredSize({2400, 1000}, nullptr), (Render::Vector2{2400, 1000}));
}

struct ViewportRow {
    float aspect;
    Render::Rect expected;
};

TEST(ScreenFittingTest, AspectRatioAdjusterViewports) {
    const float side = (13.0f / 6.0f) / 2.4f;
    const float band = 1.25f / (4.0f / 3.0f);
    const std::vector<ViewportRow> rows = {
        {16.0f / 9.0f, {0, 0, 1, 1}},
        {4.0f / 3.0f, {0, 0, 1, 1}},
        {13.0f / 6.0f, {0, 0, 1, 1}},
        {2.4f, {(1 - side) / 2, 0, side, 1}},   // side bars, width 0.9028
        {1.25f, {0, (1 - band) / 2, 1, band}},  // bars above and below, height 0.9375
        {0.5625f, {0, (1 - 0.421875f) / 2, 1, 0.421875f}},
    };
    for (const auto& row : rows) {
        const Render::Rect viewport = AspectRatioAdjuster::ViewportFor(row.aspect);
        EXPECT_NEAR(viewport.x, row.expected.x, 1e-5f) << row.aspect;
        EXPECT_NEAR(viewport.y, row.expected.y, 1e-5f) << row.aspect;
        EXPECT_NEAR(viewport.width, row.expected.width, 1e-5f) << row.aspect;
        EXPECT_NEAR(viewport.height, row.expected.height, 1e-5f) << row.aspect;
    }
    EXPECT_NEAR(side, 0.9028f, 1e-4f);
    EXPECT_NEAR(band, 0.9375f, 1e-6f);
}

// The scale is interpolated linearly between the neighbouring reference shapes 4:3, 16:9 and 19:9,
// and held constant beyond the ends. Aspect 2.0 lies (2 - 1.7778) / (2.1111 - 1.7778) = 2/3 of the
// way from 16:9 to 19:9, so it gives 1.1 + 2/3 * 0.2 = 1.2333. The last row is the midpoint of the
// lower span: (0.8 + 1.1) / 2 = 0.95.
TEST(ScreenFittingTest, BackgroundScaleBlendsBetweenTheReferenceShapes) {
    const float s19 = 1.3f, s16 = 1.1f, s4 = 0.8f;
    struct Row {
        float aspect;
        float expected;
    };
    const std::vector<Row> rows = {
        {16.0f / 9.0f, s16},
        {2.0f, s16 + 2.0f / 3.0f * (s19 - s16)},
        {19.0f / 9.0f, s19},
        {2.5f, s19},
        {4.0f / 3.0f, s4},
        {1.0f, s4},
        {(4.0f / 3.0f + 16.0f / 9.0f) / 2, (s4 + s16) / 2},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(BackGroundItemsScale::ScaleFor(row.aspect, s19, s16, s4), row.expected, 1e-5f) << row.aspect;
    }
}

// MatchFor returns 1 only above 1.77, so a 16:9 screen at 1.7778 matches height while 1.77 itself
// stays with width.
TEST(ScreenFittingTest, ModeSwitcherMatchesHeightOnlyAboveTheBoundary) {
    EXPECT_EQ(CanvasScaleModeSwitcher::MatchFor(1.77f), 0) << "strictly greater";
    EXPECT_EQ(CanvasScaleModeSwitcher::MatchFor(1.7701f), 1);
    EXPECT_EQ(CanvasScaleModeSwitcher::MatchFor(0.5625f), 0);
    // Here the boundary is the reference's own shape, 720 / 1280 = 0.5625, and a screen of exactly
    // that shape does not match height.
    EXPECT_TRUE(CameraCanvasScalerOnRatio::MatchesHeight({720, 1280}, 1.7778f));
    EXPECT_FALSE(CameraCanvasScalerOnRatio::MatchesHeight({720, 1280}, 0.5625f));
}

// The result is the smallest of 1, parent width / own width and parent height / own height. For
// 600x600 in 300x150 that is min(1, 0.5, 0.25) = 0.25. A zero own width is left out of the
// comparison, while a parent of zero size gives 0.
TEST(ScreenFittingTest, ContentFitterScaleTable) {
    struct Row {
        Render::Vector2 own;
        Render::Vector2 parent;
        float expected;
    };
    const std::vector<Row> rows = {
        {{100, 100}, {300, 300}, 1},  // smaller than the parent: never enlarged
        {{600, 100}, {300, 300}, 0.5f},  {{100, 1200}, {300, 300}, 0.25f},
        {{600, 600}, {300, 150}, 0.25f}, {{100, 100}, {0, 0}, 0},  // no parent rect
        {{0, 100}, {300, 50}, 0.5f},                               // a zero width does not limit the scale
    };
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(ScaledContentSizeFitter::ScaleFor(row.own, row.parent), row.expected)
            << row.own.x << "x" << row.own.y << " in " << row.parent.x << "x" << row.parent.y;
    }
}

// The components on a real screen: a camera and a canvas drawn through it, at several screen sizes.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsole(false); }

    // The camera's node belongs to the harness's scene, so the returned reference is valid only as
    // long as ui.
    Render::Camera& MakeCamera(UI::UiHarness& ui) {
        Engine::Node& node = ui.Root().GetScene().CreateNode("Main Camera");
        node.SetTag(std::string(Render::Camera::MainTag));
        return node.AddComponent<Render::Camera>();
    }
};

TEST_F(ScreenTest, AdjusterLetterboxesTheCameraForTheScreen) {
    struct Row {
        int width, height;
        Render::Rect expected;
    };
    const float side = (13.0f / 6.0f) / 2.4f;
    const std::vector<Row> rows = {
        {1600, 900, {0, 0, 1, 1}},
        {2400, 1000, {(1 - side) / 2, 0, side, 1}},
        {1250, 1000, {0, (1 - 0.9375f) / 2, 1, 0.9375f}},
    };
    for (const auto& row : rows) {
        UI::UiHarness ui({}, row.width, row.height);
        Render::Camera& camera = MakeCamera(ui);
        camera.GetNode().AddComponent<AspectRatioAdjuster>();
        ui.Step();
        EXPECT_NEAR(camera.Viewport().x, row.expected.x, 1e-4f) << row.width << "x" << row.height;
        EXPECT_NEAR(camera.Viewport().y, row.expected.y, 1e-4f) << row.width << "x" << row.height;
        EXPECT_NEAR(camera.Viewport().width, row.expected.width, 1e-4f) << row.width << "x" << row.height;
        EXPECT_NEAR(camera.Viewport().height, row.expected.height, 1e-4f) << row.width << "x" << row.height;
    }
}

TEST_F(ScreenTest, CameraCanvasScalerScalesToTheViewportShown) {
    UI::UiHarness ui({}, 2400, 1000);
    Render::Camera& camera = MakeCamera(ui);
    camera.GetNode().AddComponent<AspectRatioAdjuster>();
    Engine::Node& node = ui.Root().GetScene().CreateNode("Fit");
    // Kept inactive while the canvas and scaler are set up, so they first become active with the
    // final mode, camera and reference in place.
    node.SetActive(false);
    auto& canvas = node.AddComponent<UI::Canvas>();
    canvas.SetRenderMode(UI::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    auto& scaler = node.AddComponent<CameraCanvasScaler>();
    scaler.SetUiScaleMode(UI::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    scaler.SetMatchWidthOrHeight(1);
    node.SetActive(true);
    // Two frames, so the scaler gets to run once after the adjuster has set the viewport,
    // whichever of them goes first.
    ui.Step(2);
    // The viewport shows 2166.7 x 1000 of the 2400 x 1000 screen; matched by height: 1000 / 1280.
    EXPECT_NEAR(canvas.ScaleFactor(), 1000.0f / 1280.0f, 1e-4f);
    // By width the side bars count: 2400 * 0.9028 = 2166.67 pixels shown, and 2166.67 / 720 =
    // 3.009. Measuring the whole screen gives 3.333, which is the overlay case below.
    scaler.SetMatchWidthOrHeight(0);
    ui.Step();
    EXPECT_NEAR(canvas.ScaleFactor(), 2400 * ((13.0f / 6.0f) / 2.4f) / 720, 1e-3f);
    // As an overlay it measures the whole screen.
    canvas.SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
    ui.Step();
    EXPECT_NEAR(canvas.ScaleFactor(), 2400.0f / 720, 1e-3f);
}

TEST_F(ScreenTest, MatchSwitchesFollowTheCameraAspect) {
    struct Row {
        int width, height;
        float expected;
    };
    for (const Row& row : std::vector<Row>{{1600, 900, 1}, {720, 1280, 0}}) {
        UI::UiHarness ui({}, row.width, row.height);
        MakeCamera(ui);
        Engine::Node& node = ui.Root().GetScene().CreateNode("Canvas");
        node.SetActive(false);
        node.AddComponent<UI::Canvas>();
        auto& scaler = node.AddComponent<CameraCanvasScaler>();
        // A start value that neither switch writes, so 0.5 surviving shows that the ratio switch
        // left the scaler alone.
        scaler.SetMatchWidthOrHeight(0.5f);
        node.AddComponent<CameraCanvasScalerOnRatio>();
        node.SetActive(true);
        // Checked before any step, because the ratio switch acts on activation. It writes 1 for
        // the wide screen and changes nothing for the tall one.
        EXPECT_EQ(scaler.MatchWidthOrHeight(), row.expected == 1 ? 1.0f : 0.5f) << row.width << "x" << row.height;
        // The mode switcher writes both outcomes, so on the tall screen it turns the remaining 0.5
        // into 0.
        node.AddComponent<CanvasScaleModeSwitcher>();
        ui.Step();
        EXPECT_EQ(scaler.MatchWidthOrHeight(), row.expected) << row.width << "x" << row.height;
    }
}

TEST_F(ScreenTest, BackgroundItemsTakeTheScaleOfTheScreenShape) {
    UI::UiHarness ui({}, 2000, 1000);
    const TestKit::TempFolder folder{"fitting"};
    folder.Write("Background.json", R"({
        "name": "Background",
        "components": { "BackGroundItemsScale": { "_scale19x9": 1.3, "_scale16x9": 1.1, "_scale4x3": 0.8,
                                                  "_scalingItems": ["Sea", "Sky"] } },
        "children": [ { "name": "Sea" }, { "name": "Sky" }, { "name": "Sun" } ] })");
    UI::LayoutLoader loader(folder, ui.Registry());
    auto made = loader.Instantiate("Background", ui.Root());
    ASSERT_TRUE(made) << made.Error();
    const float expected = 1.1f + 2.0f / 3.0f * (1.3f - 1.1f);  // aspect 2.0
    for (const char* name : {"Sea", "Sky"}) {
        const Engine::Vector3 scale = made.Root()->FindChild(name)->LocalScale();
        EXPECT_NEAR(scale.x, expected, 1e-5f) << name;
        EXPECT_NEAR(scale.y, expected, 1e-5f) << name;
        // The component sets x and y to the blended scale and z to 0; Sun, not listed in
        // _scalingItems, keeps its scale of one.
        EXPECT_EQ(scale.z, 0) << name;
    }
    EXPECT_EQ(made.Root()->FindChild("Sun")->LocalScale(), Engine::Vector3::One());
}

TEST_F(ScreenTest, ScaledContentSizeFitterShrinksToItsParentAndRecordsTheScale) {
    UI::UiHarness ui;
    UI::RectTransform& parent = UI::RectTransform::CreateChild(ui.Root(), "Frame");
    parent.SetSizeDelta({300, 300});
    UI::RectTransform& content = UI::RectTransform::CreateChild(parent.GetNode(), "Content");
    content.SetSizeDelta({100, 100});
    auto& element = content.GetNode().AddComponent<UI::LayoutElement>();
    // The fit widens the content to 600 in a 300 frame, so the scale is 300 / 600 = 0.5 on both
    // axes, although the height of 100 would fit unscaled.
    element.SetPreferredWidth(600);
    auto& fitter = content.GetNode().AddComponent<ScaledContentSizeFitter>();
    fitter.SetHorizontalFit(UI::FitMode::PreferredSize);
    ui.Step();
    EXPECT_FLOAT_EQ(content.Size().x, 600) << "it keeps its preferred size";
    EXPECT_FLOAT_EQ(content.GetNode().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(content.GetNode().LocalScale().y, 0.5f);
    // Scale is marked as driven while the fitter controls it; disabling the fitter below must
    // clear the mark.
    EXPECT_TRUE(UI::Any(content.Driven() & UI::DrivenProperties::Scale));

    // The ratio is now 300 / 200 = 1.5, which is capped at 1.
    element.SetPreferredWidth(200);
    ui.Step();
    EXPECT_FLOAT_EQ(content.GetNode().LocalScale().x, 1) << "never enlarged";

    fitter.SetEnabled(false);
    EXPECT_FALSE(UI::Any(content.Driven() & UI::DrivenProperties::Scale));
}

}  // namespace
}  // namespace Tidewell
