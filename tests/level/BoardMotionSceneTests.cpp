#include <gtest/gtest.h>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// Level 27: no other test of the program starts it, whose start counts are kept for the run.
using BoardMotionScene = GameSceneFixture;

// Levels as shipped carry no board: of the hint pieces only the clean-up a tutorial asks for runs there.
TEST_F(BoardMotionScene, TheGameSceneCleansUpHintsOnABoardWithoutAny) {
    Start(OptionsFor(MakeLevel(27)));
    int finished = 0;
    auto connection = Scene().Resolve<Game::HintsRemovingFinishSignal>()->Subscribe([&] { ++finished; });
    Fire<Game::RemoveHintsSignal>();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(GameRecord().FallingElements, 0);
}

TEST_F(BoardMotionScene, AMoveThatLeavesNoFreeEmitterLocksTheBoardAndShowsTheNotice) {
    Start(OptionsFor(MakeLevel(27)));
    Game::Game& game = GameRecord();
    while (game.UILockedNow()) game.ReleaseUI();  // the board's start-of-level show holds its lock
    int notices = 0;
    auto connection = Scene().Resolve<Game::NoMovesSignal>()->Subscribe([&] { ++notices; });
    Fire<Game::MoveFinishSignal>();
    EXPECT_TRUE(game.UILockedNow());
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace Tidewell::Testing
