// The panels in the real game scene: a level as shipped (no board, no goals, no star scores) shows the
// panels' starting states beside the battle, and a won board level's leftover moves reach the level's result.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/GameSignals.h"
#include "game_ui/Panels/MovesPanelView.h"
#include "game_ui/Panels/TasksPanelView.h"
#include "platform/ui/Label.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/support/Shots.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

class BoardPanelsScene : public GameSceneFixture {
protected:
    BoardPanelsScene() { target = Render::RenderTarget::Offscreen; }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
};

TEST_F(BoardPanelsScene, AShippedLevelShowsThePanelsStartingStates) {
    Enter(OptionsFor(MakeLevel(3)));
    Engine::Node* moves = Find("/UI/BoardPanels/MovesPanelView");
    Engine::Node* tasks = Find("/UI/BoardPanels/TasksPanelView");
    ASSERT_NE(moves, nullptr);
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(moves->Find("Moves")->GetComponent<UI::Label>()->Text(), "0");
    // No moves: the warning runs until the level, which has no goals to wait for, finishes.
    EXPECT_TRUE(moves->GetComponent<Game::MovesPanelView>()->WarningRunning());
    EXPECT_TRUE(tasks->Find("Tasks")->Children().empty());
    Run(0.6);
    ASSERT_TRUE(GameRecord().Finished);
    EXPECT_FALSE(moves->GetComponent<Game::MovesPanelView>()->WarningRunning());
    Fire<Game::PointsAccruedSignal>(10, nullptr, std::nullopt);
    Run(1.0);
    EXPECT_EQ(tasks->Find("Bar/Fill")->GetComponent<UI::Image>()->FillAmount(), 0.0f);
    EXPECT_TRUE(app->SaveScreenshot(ShotsFolder("panels") / "game-scene-shipped-level.png"));
}

TEST_F(BoardPanelsScene, AWonLevelsLeftoverMovesOpenTheResultAfterCounting) {
    Start(OptionsFor(MakeLevel(3)));
    GameRecord().Moves = 2;
    Fire<Game::MovesUpdateSignal>(2);
    int accrued = 0;
    Engine::Connection counted = Scene().Resolve<Game::MovesScoreAccuredSignal>()->Subscribe([&] { ++accrued; });
    Fire<Game::AccureMovesScoreSignal>();
    // Three steps of 0.15 s, then 0.225 s.
    Run(0.6);
    EXPECT_EQ(accrued, 0);
    Run(0.1);
    EXPECT_EQ(accrued, 1);
}

}  // namespace
}  // namespace Tidewell::Testing
