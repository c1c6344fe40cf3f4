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

// The scene holds no board views, so only what needs no view's answer finishes.
TEST_F(BoardObstacleScene, TheSceneRunsTheObstacleStepsAndEachAnswers) {
    Start(OptionsFor(MakeLevel(27)));
    const Game::Testing::TextBoard board({"Z r H1", "V1 . b"});
    GameRecord().Field = board.Field;
    GameRecord().IcebergSlots = {board.Field->Item(1, 0)};
    GameRecord().ChestsSlots = {board.Field->Item(2, 1)};
    int plague = 0;
    int icebergs = 0;
    int chests = 0;
    int volcanoes = 0;
    Engine::ConnectionSet connections;
    connections.Add(Scene().Resolve<Game::PalgueSpreadingFinishSignal>()->Subscribe([&] { ++plague; }));
    connections.Add(Scene().Resolve<Game::IcebergSpawnFinishSignal>()->Subscribe([&] { ++icebergs; }));
    connections.Add(Scene().Resolve<Game::ChestsSwitchFinishSignal>()->Subscribe([&] { ++chests; }));
    connections.Add(Scene().Resolve<Game::VolcanoesRemovingFinishSignal>()->Subscribe([&] { ++volcanoes; }));

    Fire<Game::SpawnIcebergsSignal>();  // the storm then has no free cell beside it
    Fire<Game::SpreadPlagueSignal>();
    Fire<Game::SwitchChestsSignal>();
    Fire<Game::SpawnMarkSignal>();
    Fire<Game::SpreadFloorSignal>(board.Field->Item(1, 1));
    Fire<Game::RemoveVolcanoesSignal>();
    Run(2.5);

    EXPECT_EQ(plague, 1);
    EXPECT_EQ(icebergs, 1);
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(volcanoes, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<Game::Iceberg>(board.Element(1, 0)));
    EXPECT_EQ(board.Get<Game::Chest>(2, 1)->Level, 2);
    EXPECT_TRUE(board.Get<Game::Chip>(1, 1)->Mark != board.Get<Game::Chip>(2, 0)->Mark);
    EXPECT_TRUE(board.Field->Item(1, 1)->Floor);
    EXPECT_TRUE(board.Element(0, 0)->Removed());
}

}  // namespace
}  // namespace Tidewell::Testing
