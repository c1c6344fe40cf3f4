#include "UiTestSupport.h"

#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"

namespace UI::Testing {
namespace {

const Render::Color32 Black{0, 0, 0, 255};
const Render::Color32 Red{255, 0, 0, 255};
const Render::Color32 Green{0, 255, 0, 255};
const Render::Color32 Blue{0, 0, 255, 255};

// A 240×240 screen, one canvas unit a pixel: canvas (x, y) from the centre is pixel (120 + x, 120 - y).
class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        auto* scaler = ui.Root().GetComponent<CanvasScaler>();
        scaler->SetUiScaleMode(ScaleMode::ConstantPixelSize);
    }

    void ExpectPixel(const Render::Image& image, int x, int y, Render::Color32 expected) {
        const Render::Color32 got = image.PixelAt(x, y);
        EXPECT_TRUE(Near(got, expected)) << "at (" << x << ", " << y << "): " << Describe(got) << ", expected "
                                         << Describe(expected);
    }

    UiHarness ui{{}, 240, 240};
};

TEST_F(ScreenshotTest, ImagesGroupsAndMasksShowWhereTheyShould) {
    Box(ui.Root(), "Red", {80, 80}, {-60, 60}, Render::Color::FromBytes(255, 0, 0));
    // A half-transparent group over the blue box: blue at half strength on black.
    Image& faded = Box(ui.Root(), "Faded", {80, 80}, {60, 60}, Render::Color::FromBytes(0, 0, 255));
    faded.GetNode().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // A 60×60 viewport over a 200×200 green content: only the viewport shows.
    RectTransform& viewport = Element(ui.Root(), "Viewport", {60, 60}, {-60, -60});
    viewport.GetNode().AddComponent<RectMask>();
    Box(viewport.GetNode(), "Content", {200, 200}, {}, Render::Color::FromBytes(0, 255, 0));
    // A quarter of a radial fill from the top, clockwise: the top-right quarter.
    Image& dial = Box(ui.Root(), "Dial", {80, 80}, {60, -60}, Render::Color::FromBytes(255, 0, 0));
    dial.SetType(ImageType::Filled);
    dial.SetFillMethod(FillMethod::Radial360);
    dial.SetFillOrigin(2);
    dial.SetFillAmount(0.25f);

    ui.Step();
    TestKit::TempFolder folder{"ui-shot"};
    ASSERT_TRUE(ui.SavePng(folder.Path() / "canvas.png"));
    const auto loaded = Render::Image::Load(folder.Path() / "canvas.png");
    ASSERT_TRUE(loaded) << loaded.Error();
    const Render::Image& image = loaded.Value();
    ASSERT_EQ(image.Width(), 240);

    ExpectPixel(image, 60, 60, Red);
    ExpectPixel(image, 15, 60, Black);
    ExpectPixel(image, 180, 60, {0, 0, 128, 255});
    ExpectPixel(image, 60, 180, Green);
    ExpectPixel(image, 60, 140, Black);  // the content is clipped to the viewport
    ExpectPixel(image, 20, 180, Black);
    ExpectPixel(image, 195, 165, Red);
    ExpectPixel(image, 165, 165, Black);  // the top-left quarter is not filled
    ExpectPixel(image, 195, 195, Black);
}

TEST_F(ScreenshotTest, LabelsDrawTheirTextInsideTheirRect) {
    Label& label = Element(ui.Root(), "Label", {200, 60}).GetNode().AddComponent<Label>();
    label.SetText("Tidewell");
    label.SetFontSize(40);
    label.SetAlignment(Alignment::MiddleCenter);
    label.SetColor(Render::Color::FromBytes(255, 255, 0));
    ui.Step();
    const Render::Image image = ui.Capture();
    int lit = 0, outside = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 240; ++x) {
            const bool on = image.PixelAt(x, y).r > 128 && image.PixelAt(x, y).g > 128;
            if (!on) continue;
            if (x >= 20 && x < 220 && y >= 90 && y < 150) {
                ++lit;
            } else {
                ++outside;
            }
        }
    }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(outside, 0);
    // A group fading the label to nothing hides it.
    label.GetNode().AddComponent<CanvasGroup>().SetAlpha(0);
    ui.Step();
    EXPECT_TRUE(Near(ui.Capture().PixelAt(120, 120), Black));
}

// Graphics keep what they drew from frame to frame; each change still shows in the next frame.
TEST_F(ScreenshotTest, DrawingKeptBetweenFramesFollowsEachChange) {
    // A whole image (one quad) on the left, a half-filled one (a mesh) on the right, a label at the bottom.
    Image& whole = Box(ui.Root(), "Whole", {60, 60}, {-60, 40}, Render::Color::FromBytes(255, 0, 0));
    Image& half = Box(ui.Root(), "Half", {60, 60}, {60, 40}, Render::Color::FromBytes(0, 255, 0));
    half.SetType(ImageType::Filled);
    half.SetFillAmount(0.5f);  // from the left: x 150..180 on screen
    Label& label = Element(ui.Root(), "Label", {200, 60}, {0, -70}).GetNode().AddComponent<Label>();
    label.SetText("Tide");
    label.SetFontSize(40);
    label.SetColor(Render::Color::FromBytes(255, 255, 0));
    auto labelLit = [](const Render::Image& image) {
        int lit = 0;
        for (int y = 160; y < 220; ++y) {
            for (int x = 20; x < 220; ++x) lit += image.PixelAt(x, y).r > 128 && image.PixelAt(x, y).g > 128;
        }
        return lit;
    };
    ui.Step();
    Render::Image image = ui.Capture();
    ExpectPixel(image, 60, 80, Red);
    ExpectPixel(image, 160, 80, Green);
    ExpectPixel(image, 175, 80, Green);
    ExpectPixel(image, 185, 80, Black);
    const int tide = labelLit(image);
    EXPECT_GT(tide, 100);

    whole.SetColor(Render::Color::FromBytes(0, 0, 255));
    whole.GetComponent<RectTransform>()->SetAnchoredPosition({-40, 40});  // x 50..110
    half.SetFillAmount(1);
    half.GetNode().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    label.SetText("Tidewell and more");
    ui.Step();
    image = ui.Capture();
    ExpectPixel(image, 100, 80, Blue);
    ExpectPixel(image, 45, 80, Black);
    ExpectPixel(image, 185, 80, {0, 128, 0, 255});
    EXPECT_GT(labelLit(image), tide);

    auto texture = Render::Texture::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Green);
    }
    whole.SetOverrideSprite(Render::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100));
    whole.SetColor(Render::Color::White());
    label.SetColor(Render::Color::FromBytes(255, 255, 0, 0));
    ui.Step();
    image = ui.Capture();
    ExpectPixel(image, 80, 80, Green);
    EXPECT_EQ(labelLit(image), 0);
}

TEST_F(ScreenshotTest, HigherSortingCanvasDrawsOver) {
    Box(ui.Root(), "Under", {100, 100}, {}, Render::Color::FromBytes(255, 0, 0));
    Engine::Node& top = ui.GetRuntime().Scenes().PersistentScene().CreateNode("Top");
    auto& canvas = top.AddComponent<Canvas>();
    canvas.SetSortingOrder(1);
    Box(top, "Over", {50, 50}, {}, Render::Color::FromBytes(0, 0, 255));
    ui.Step();
    const Render::Image image = ui.Capture();
    ExpectPixel(image, 120, 120, Blue);
    ExpectPixel(image, 80, 120, Red);
    canvas.SetSortingOrder(-1);
    ExpectPixel(ui.Capture(), 120, 120, Red);
}

constexpr const char* TinySkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": "chip_red"}}},
  "animations": {"idle": {"duration": 1}}
})";

TEST_F(ScreenshotTest, SkeletonsUnderACanvasAreDrawnOnceByTheCanvas) {
    auto data = Skeleton::SkeletonJson::Read(TinySkeleton, "Skeletons/tiny");
    ASSERT_TRUE(data) << data.Error;
    // A camera looking elsewhere: the world pass would draw the skeleton off to the side.
    Engine::Node& cameraNode = ui.GetRuntime().Scenes().PersistentScene().CreateNode("Main Camera");
    cameraNode.AddComponent<Render::Camera>().SetClearMode(Render::Camera::ClearMode::Nothing);
    RectTransform& holder = Element(ui.Root(), "Gift", {100, 100});
    auto& skeleton = holder.GetNode().AddComponent<Skeleton::SkeletonAnimation>(data.Data);
    skeleton.SetShowCaption(false);
    // 0.6 skeleton units: 60 canvas units at the canvas's 100 reference pixels per unit.
    holder.GetNode().SetLocalScale({0.5f, 0.5f, 1});
    ui.Step();
    ui.Capture();
    EXPECT_EQ(ui.GetGraphics().System().LastCommandCount(), 1u);
    EXPECT_TRUE(skeleton.DrawnByCanvas());
    const Render::Image image = ui.Capture();
    EXPECT_FALSE(Near(image.PixelAt(120, 120), Black));
    EXPECT_TRUE(Near(image.PixelAt(120 + 35, 120), Black));

    // Moved out of every canvas, it goes back to the cameras.
    holder.GetNode().SetParent(nullptr);
    ui.Step(2);
    EXPECT_FALSE(skeleton.DrawnByCanvas());
    ui.Capture();
    EXPECT_EQ(ui.GetGraphics().System().LastCommandCount(), 1u);
}

}  // namespace
}  // namespace UI::Testing
