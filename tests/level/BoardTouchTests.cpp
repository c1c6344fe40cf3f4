// Touches reach the board as a player's finger does: through the input and the event system, onto the board's
// collider under the interface; an interface element over the board takes them unless its tutorial filter lets
// touches over the board through.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "board/BoardSignals.h"
#include "board/GameSignals.h"
#include "board_view/Field/FieldView.h"
#include "core/Levels/ILevelDataManager.h"
#include "level/PassGameFieldInteractionComponent.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

constexpr int ShippedBoardLevel = 1000;

// Brings the shipped board level to the point where it is prepared and started, then records what
// a touch causes: toggles holds the field view's reports and launches counts the moves begun. A
// tap that reaches a cell leaves two toggles, down and then up; an empty list means something else
// took it.
class BoardTouch : public GameSceneFixture {
protected:
    using Toggle = std::pair<Render::Vector2Int, Game::SlotInteractionType>;

    void SetUp() override {
        GameSceneFixture::SetUp();
        auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(ShippedBoardLevel, 0, player->Chain(), Game::LevelDataSource::Any);
        // The load completes over frames, so the runtime is pumped here, for at most 600 frames; a
        // load that never ends fails the assertion below instead of hanging the run.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(task.IsCompleted() && task.Result());
        Enter(OptionsFor(task.Result()));
        for (int frame = 0; frame < 1200 && !(GameRecord().Prepared && GameRecord().Started); ++frame)
            app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(GameRecord().Prepared && GameRecord().Started);
        Engine::Node* board = app->GetRuntime().Scenes().GetScene(Game::GameScene::Name)->FindRoot("Board");
        ASSERT_NE(board, nullptr);
        field = board->GetComponentInChildren<Game::FieldView>();
        ASSERT_NE(field, nullptr);
        // Subscribed only after the level has started, so nothing from the start-up is counted.
        heard.Add(field->SlotToggle.Add(
            [this](Render::Vector2Int cell, Game::SlotInteractionType type) { toggles.emplace_back(cell, type); }));
        heard.Add(Scene().Resolve<Game::MoveMadeStartSignal>()->Subscribe([this](Render::Vector2) { ++launches; }));
    }
    void TearDown() override {
        // The handlers capture this fixture, so they are dropped before the base class takes its
        // part down.
        heard.Clear();
        GameSceneFixture::TearDown();
    }

    // An emitter of the board, free to launch from.
    Render::Vector2Int Emitter() {
        // Takes the first emitter without an element, in the field's own order. With none free the
        // test is marked failed but goes on with a default cell.
        for (const auto& slot : *GameRecord().Field)
            if (slot != nullptr && slot->Emitter && slot->Element == nullptr) return slot->Position;
        ADD_FAILURE() << "no free emitter";
        return {};
    }
    // Goes from cell to world through the field view and on to the screen through the main camera,
    // so taps follow the board's layout.
    Render::Vector2 ScreenOf(Render::Vector2Int cell) {
        const Render::Vector2 world = field->GridToWorldPosition(cell);
        return Render::Camera::Main()->WorldToScreen({world.x, world.y, 0});
    }
    void Tap(Render::Vector2 at) {
        auto& input = app->Graphics().GetInput();
        input.InjectPointerDown(at);
        // The press gets a frame of its own before the release, so the two are handled as separate
        // events.
        app->GetRuntime().RunFrames(1);
        input.InjectPointerUp(at);
        app->GetRuntime().RunFrames(1);
    }

    Game::FieldView* field = nullptr;
    std::vector<Toggle> toggles;
    int launches = 0;
    Engine::ConnectionSet heard;
};

TEST_F(BoardTouch, ATapOnAnEmitterReachesItsCellAndLaunches) {
    const Render::Vector2Int emitter = Emitter();
    const int moves = GameRecord().Moves;
    Tap(ScreenOf(emitter));
    ASSERT_EQ(toggles.size(), 2U);
    EXPECT_EQ(toggles[0], (Toggle{emitter, Game::SlotInteractionType::PointerDown}));
    EXPECT_EQ(toggles[1], (Toggle{emitter, Game::SlotInteractionType::PointerUp}));
    // The launch may come some frames after the release, so up to 120 are allowed for it.
    for (int frame = 0; frame < 120 && launches == 0; ++frame) app->GetRuntime().RunFrames(1);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(GameRecord().Moves, moves - 1);
}

// The backdrop lies under the board: a tap beside the board reaches it (and disarms), a tap on the board does not.
TEST_F(BoardTouch, TheBackdropHearsTapsBesideTheBoardOnly) {
    int disarms = 0;
    heard.Add(Scene().Resolve<Game::DeactivateBoosterSignal>()->Subscribe([&] { ++disarms; }));
    Tap(ScreenOf(Emitter()));
    EXPECT_EQ(disarms, 0);
    EXPECT_EQ(toggles.size(), 2U);
    // Under the lowest row of the board's box, at the screen's left edge: beside the booster controls.
    const Render::Vector2 lowest = ScreenOf({0, 1});
    // Screen y grows downwards, so row 1 minus row 2 gives a positive cell height. Half a cell
    // below the centre of row 1 is its lower edge, and 8 more clears it: with a height of 60 and a
    // centre at 900, the tap lands at 938.
    const float cell = lowest.y - ScreenOf({0, 2}).y;
    Tap({10, lowest.y + cell / 2 + 8});
    EXPECT_EQ(disarms, 1);
    EXPECT_EQ(toggles.size(), 2U) << "the board heard nothing of it";
}

TEST_F(BoardTouch, AnOverlayTakesTouchesOverTheBoardUntilItsFilterLetsThemThrough) {
    Engine::Node* ui = app->GetRuntime().Scenes().Find("/UI");
    ASSERT_NE(ui, nullptr);
    UI::RectTransform& rect = UI::RectTransform::CreateChild(*ui, "Overlay");
    // Anchors in opposite corners with no extra size stretch the overlay over its whole parent,
    // board included.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    // Alpha 0 makes the image invisible, yet it still takes touches.
    rect.GetNode().AddComponent<UI::Image>().SetColor(Render::Color::FromBytes(0, 0, 0, 0));
    auto& filter = rect.GetNode().AddComponent<Game::PassGameFieldInteractionComponent>();
    app->GetRuntime().RunFrames(1);
    const Render::Vector2Int cell = Emitter();

    Tap(ScreenOf(cell));
    EXPECT_TRUE(toggles.empty()) << "the overlay takes the touch";

    filter.SetActive(true);
    Tap(ScreenOf(cell));
    ASSERT_EQ(toggles.size(), 2U) << "a touch over the board goes through";
    EXPECT_EQ(toggles[0].first, cell);
    // Valid means that the overlay takes the touch itself; false over a cell lets it pass to the
    // board below.
    EXPECT_TRUE(filter.IsRaycastLocationValid({2, 2}, nullptr)) << "the overlay keeps touches beside the board";
    EXPECT_FALSE(filter.IsRaycastLocationValid(ScreenOf(cell), nullptr));
}

}  // namespace
}  // namespace Tidewell::Testing
