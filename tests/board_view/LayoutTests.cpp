/*
 * Pins down the geometry of the board view: the conversion between cells and world positions, the
 * reading of drags, the sorting offsets inside a layer, and the fit of camera and background to
 * the render target. The FieldViewUtils tests are plain calculations; the others build a scene,
 * step the interface and read the sizes left on the camera or the image. The target size is static
 * state of Render::Camera, so the size a scaler starts from must be set before the scaler is
 * created, and tests that change it put it back at their end.
 */
#include "BoardViewFixture.h"

#include "board/Slot.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Layout/GameBackgroundScaler.h"
#include "board_view/Layout/GameCameraScaler.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Tidewell::Game::Testing {
namespace {

using Utils = FieldViewUtils;
using Drag = FieldViewUtils::DragDirection;

TEST(FieldViewUtils, CellsAndPositions) {
    EXPECT_EQ(Utils::ToGridCoords({-0.01f, 0.5f}), (Render::Vector2Int{-1, 0}));
    EXPECT_EQ(Utils::ToGridCoords({0.78f, 0.78f}), (Render::Vector2Int{1, 1}));
    EXPECT_EQ(Utils::ToGridCoords({-0.79f, -1.6f}), (Render::Vector2Int{-2, -3}));
    const Render::Vector2 origin = Utils::ToWorldCoords({0, 0});
    EXPECT_FLOAT_EQ(origin.x, 0.39f);
    EXPECT_FLOAT_EQ(origin.y, 0.39f);
    const Render::Vector2 cell = Utils::ToWorldCoords({2, 3});
    EXPECT_NEAR(cell.x, 1.95f, 1e-6f);
    EXPECT_NEAR(cell.y, 2.73f, 1e-6f);
    // And back: every cell's centre is in that cell.
    for (int x = -3; x < 14; ++x) {
        for (int y = -3; y < 14; ++y)
            EXPECT_EQ(Utils::ToGridCoords(Utils::ToWorldCoords({x, y})), (Render::Vector2Int{x, y}));
    }
}

// The results fit a margin of 0.1 by which one axis must lead: 0.70 against 0.72 is too close and
// stays diagonal, while 0.8 leads 0.6 by 0.2 and its sign picks the side. The z of 5 has no
// influence, and a zero vector counts as diagonal.
TEST(FieldViewUtils, DragDirections) {
    const std::vector<std::pair<Engine::Vector3, Drag>> cases{
        {{0.70f, 0.72f, 0}, Drag::Diagonal}, {{0.8f, 0.6f, 0}, Drag::Right}, {{-0.8f, 0.6f, 0}, Drag::Left},
        {{0.6f, -0.8f, 0}, Drag::Down},      {{0.6f, 0.8f, 5}, Drag::Up},    {{0, 0, 0}, Drag::Diagonal},
    };
    for (const auto& [vector, expected] : cases) {
        EXPECT_EQ(Utils::GetDragDirection(vector, 0.1f), expected) << vector.x << ", " << vector.y;
    }
}

// The numbers fit 111 + x − 10y: cell (3, 5) gives 111 + 3 − 50 = 64. The extremes of the loop are
// then 1 at (0, 11) and 199 at (88, 0), which is why the board size is bounded. Without a slot the
// offset is 0.
TEST(FieldViewUtils, LayerOffsets) {
    EXPECT_EQ(Utils::Layers::GetLayerOffset(static_cast<const Slot*>(nullptr)), 0);
    Slot slot;
    EXPECT_EQ(Utils::Layers::GetLayerOffset(&slot), 111);
    slot.Position = {3, 5};
    EXPECT_EQ(Utils::Layers::GetLayerOffset(&slot), 64);
    // Within 1 to 199 on every board of at most 12 rows and 89 columns.
    for (int x = 0; x < 89; ++x) {
        for (int y = 0; y < 12; ++y) {
            slot.Position = {x, y};
            const int offset = Utils::Layers::GetLayerOffset(&slot);
            EXPECT_TRUE(offset >= 1 && offset <= Utils::Layers::MaxLayerStep) << x << ", " << y;
        }
    }
}

class CameraTest : public BoardViewTest {
protected:
    // 650 by 1000 gives an aspect of exactly 0.65, the border between the two target sizes.
    CameraTest() : BoardViewTest(650, 1000) {}
    // A camera on a node that is made inactive, so the scaler's creation sees this target.
    GameCameraScaler& MakeScaler(Render::Camera*& camera) {
        Engine::Node& node = NewNode("Camera");
        node.SetActive(false);
        camera = &node.AddComponent<Render::Camera>();
        auto& scaler = node.AddComponent<GameCameraScaler>();
        node.SetActive(true);
        return scaler;
    }
};

// The target is 13 cells, 10.14 units. Its width asks for 10.14 ÷ (2 × 0.65) = 7.8 and its height
// for 5.07; the larger wins so that both fit.
TEST_F(CameraTest, AnAspectOfExactly065TakesTheShortTargetAndASmallChangeIsNotApplied) {
    Render::Camera* camera = nullptr;
    GameCameraScaler& scaler = MakeScaler(camera);
    _ui.Step();
    EXPECT_DOUBLE_EQ(scaler.LastAspect(), 0.65);
    EXPECT_FLOAT_EQ(scaler.TargetFieldSize().x, 13 * 0.78f);
    const float fitted = std::max(13 * 0.78f / (2 * 0.65f), 13 * 0.78f * 0.5f);
    EXPECT_NEAR(camera->OrthographicSize(), fitted, 1e-4f);
    // Exactly 0.01 wider: not applied. More: applied, with the target chosen at creation.
    Render::Camera::SetTargetSize(750, 1000);
    // Makes 0.75 the last applied aspect, so that the 760 below is a change of 0.01 and not of
    // 0.11.
    _ui.Step();
    // A marker value: a refit would overwrite it, so finding 1 again shows that none took place.
    camera->SetOrthographicSize(1);
    Render::Camera::SetTargetSize(760, 1000);
    _ui.Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 1);
    Render::Camera::SetTargetSize(1280, 720);
    _ui.Step();
    // At 1280 by 720 the width needs about 2.85, so half the height, 5.07, decides.
    EXPECT_NEAR(camera->OrthographicSize(), 13 * 0.78f * 0.5f, 1e-4f);
    Render::Camera::SetTargetSize(650, 1000);
}

// 720 ÷ 1280 is 0.5625, below 0.65, and selects the narrower target of 9.55 × 0.78 = 7.449 units.
// The size has to be set before MakeScaler, because the target is chosen when the scaler is
// created.
TEST_F(CameraTest, APortraitPhoneShowsNineAndAHalfCellsAcross) {
    Render::Camera::SetTargetSize(720, 1280);
    Render::Camera* camera = nullptr;
    GameCameraScaler& scaler = MakeScaler(camera);
    _ui.Step();
    EXPECT_FLOAT_EQ(scaler.TargetFieldSize().x, 9.55f * 0.78f);
    const float halfWidth = camera->OrthographicSize() * 720.0f / 1280.0f;
    EXPECT_NEAR(2 * halfWidth, 7.449f, 1e-3f);
    Render::Camera::SetTargetSize(650, 1000);
}

// A zero in either dimension or a NaN makes FitField return false before the camera is touched.
// Three refusals share one error line, so a repeated bad call does not flood the log.
TEST_F(CameraTest, AFitForNoCellsLogsOnceAndLeavesTheCameraAsItWas) {
    Render::Camera* camera = nullptr;
    GameCameraScaler& scaler = MakeScaler(camera);
    _ui.Step();
    const float before = camera->OrthographicSize();
    Engine::LogCapture log(Engine::LogLevel::Error);
    EXPECT_FALSE(scaler.FitField({0, 0}));
    EXPECT_FALSE(scaler.FitField({9, 0}));
    EXPECT_FALSE(scaler.FitField({std::nanf(""), 3}));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), before);
    // The static calculation answers 0 for an empty field and for a zero aspect, instead of
    // dividing by it.
    EXPECT_FLOAT_EQ(GameCameraScaler::OrthographicSizeFor({0, 0}, 0.5), 0);
    EXPECT_FLOAT_EQ(GameCameraScaler::OrthographicSizeFor({1, 1}, 0), 0);
    // A real board fits its width.
    EXPECT_TRUE(scaler.FitField({12.55f, 9.55f}));
    EXPECT_NEAR(camera->OrthographicSize() * 0.65f * 2, 12.55f * 0.78f, 1e-3f);
}

}  // namespace
}  // namespace Tidewell::Game::Testing

namespace Tidewell::Game::Testing {
namespace {

// SetUpScene is called by each test itself, so both pointers are null until then.
class BackgroundTest : public BoardViewTest {
protected:
    explicit BackgroundTest(int width = 1280, int height = 720) : BoardViewTest(width, height) {}
    void SetUpScene() {
        Engine::Node& cameraNode = NewNode("Main Camera");
        cameraNode.SetTag(std::string(Render::Camera::MainTag));
        cameraNode.AddComponent<Render::Camera>();
        _image = &UI::RectTransform::CreateChild(_ui.Root(), "Background");
        // 10 by 10 matches neither the canvas nor the target, so a kept size can be told from a
        // copied one.
        _image->SetSizeDelta({10, 10});
        Engine::Node& canvas = _ui.Root();
        UI::RectTransform::Ensure(canvas).SetSizeDelta({1280, 720});
        _scaler = &canvas.AddComponent<GameBackgroundScaler>();
        _scaler->SetBackgroundImage(_image);
    }
    UI::RectTransform* _image = nullptr;
    GameBackgroundScaler* _scaler = nullptr;
};

TEST_F(BackgroundTest, TheImageTakesTheCanvasSizeWhenTheAspectIsNotTheReferences) {
    SetUpScene();
    _ui.Step();
    EXPECT_EQ(_image->SizeDelta(), (Render::Vector2{1280, 720}));
    // A later change of the canvas is followed once the aspect or the screen mode changes.
    UI::RectTransform::Ensure(_ui.Root()).SetSizeDelta({1000, 720});
    _ui.Step(2);
    // The canvas alone has changed and the aspect has not, so the image still has the old size.
    EXPECT_EQ(_image->SizeDelta(), (Render::Vector2{1280, 720}));
    Render::Camera::SetTargetSize(1000, 720);
    _ui.Step(2);
    EXPECT_EQ(_image->SizeDelta(), (Render::Vector2{1000, 720}));
    Render::Camera::SetTargetSize(1280, 720);
}

// The target is turned upright through the constructor, before any scene exists.
class ReferenceBackgroundTest : public BackgroundTest {
protected:
    ReferenceBackgroundTest() : BackgroundTest(720, 1280) {}
};

// The canvas is still 1280 by 720 here, so a scaler that copied its size would replace the 10 by
// 10.
TEST_F(ReferenceBackgroundTest, AtTheReferenceAspectTheImageKeepsItsSize) {
    SetUpScene();
    _ui.Step(2);
    EXPECT_EQ(_image->SizeDelta(), (Render::Vector2{10, 10}));
}

}  // namespace
}  // namespace Tidewell::Game::Testing
