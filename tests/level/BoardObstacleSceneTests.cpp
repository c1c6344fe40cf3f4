#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Game.h"
#include "tests/board/TextBoard.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// Level 27, as the board's motion scene tests: levels as shipped carry no board, so these draw their own.
using BoardObstacleScene = GameSceneFixture;

TEST_F(BoardObstacleScene, TheSceneRoutesObstacleRemovalsBeforeTheGenericOne) {
    Start(OptionsFor(MakeLevel(27)));
    // A container asking for red beside a red chip, a block over its dummy, a storm.
    const Game::Testing::TextBoard board({"Nrb n r # K1", "n n Z # k"});
    GameRecord().Field = board.Field;
    const auto core = board.Get<Game::Container>(0, 1);
    const auto colors = core->Colors;
    Game::RemoveElementOptions match;
    match.MatchID = "m1";
    Fire<Game::RemoveElementSignal>(board.Element(2, 1), match);
    EXPECT_EQ(*colors, (std::vector<Game::ElementColor>{Game::ElementColor::Blue}));
    EXPECT_TRUE(GameRecord().PlagueRemoved);  // the chip's side hit on the storm below it

    EXPECT_FALSE(board.Get<Game::Block>(4, 1)->Opened);
    Fire<Game::HitSlotSignal>(board.Field->Item(4, 1), Game::RemoveElementOptions{});
    EXPECT_TRUE(board.Get<Game::Block>(4, 1)->Opened);
    EXPECT_TRUE(board.Element(4, 0)->Removed());
    EXPECT_FALSE(board.Element(4, 1)->Removed());
}

TEST_F(BoardObstacleScene, TheSceneClearsSatellitesAndTrapsAPiece) {
    Start(OptionsFor(MakeLevel(27)));
    const Game::Testing::TextBoard board({"A1 A1 &r"});
    GameRecord().Field = board.Field;
    int finished = 0;
    auto connection = Scene().Resolve<Game::SatellitesRemovingFinishSignal>()->Subscribe([&] { ++finished; });
    Fire<Game::RemoveSatellitesSignal>();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(board.Element(0, 0)->Removed());
    EXPECT_TRUE(board.Element(1, 0)->Removed());

    // The scene holds no board views: the chip's vanishing is never answered, so the trap waits for it.
    const auto chip = board.Element(2, 0);
    Fire<Game::ElementTrapSignal>(chip, std::make_shared<Game::RopeDecorator>(1, true));
    EXPECT_TRUE(chip->Removed());
    EXPECT_EQ(board.Element(2, 0), chip);
}

}  // namespace
}  // namespace Tidewell::Testing
