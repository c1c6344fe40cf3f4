#include <gtest/gtest.h>

#include "board/Commands/InitGeneratorCommand.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MatchFinder.h"
#include "board/Queries/MovesFinder.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

using GameSceneBoard = GameSceneFixture;

TEST_F(GameSceneBoard, TheLevelSetUpLeavesTheColourGeneratorReadyForTheFirstLaunch) {
    SeedGameplay(42);
    Enter(OptionsFor(MakeLevel(3)));
    ASSERT_TRUE(Loaded("Game"));
    auto& generator = *Scene().Resolve<Game::Generator>();
    EXPECT_TRUE(generator.Initialized());
    EXPECT_EQ(generator.GetCurrentWeights(), Game::InitGeneratorCommand::DefaultWeights);
    ASSERT_TRUE(generator.GetNextColor());
    const auto chip = generator.GetNextChip(Game::ElementDirection::Down);
    EXPECT_EQ(chip->Color, *generator.GetNextColor());
    EXPECT_LT(static_cast<int>(chip->Color), 5);  // one of the five default colours

    // The queries live beside the record and read its board, empty as levels ship.
    EXPECT_TRUE(Scene().Resolve<Game::MatchFinder>()->GetMatches().empty());
    EXPECT_FALSE(Scene().Resolve<Game::MovesFinder>()->ValidMoveExists());
}

}  // namespace
}  // namespace Tidewell::Testing
