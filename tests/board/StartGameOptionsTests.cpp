/*
 * Checks that default options are unset and that the full constructor puts its arguments into the
 * matching fields.
 */
#include <gtest/gtest.h>

#include <memory>

// The record first: the options must still name their own types after it.
#include "board/Game.h"
#include "board/StartGameOptions.h"

namespace Tidewell::Game {
namespace {

TEST(StartGameOptions, EmptyOptionsAndEveryArgumentInItsField) {
    const StartGameOptions empty;
    EXPECT_EQ(empty.LevelData, nullptr);
    EXPECT_EQ(empty.LevelPattern, 0);
    EXPECT_TRUE(empty.Boosters.empty());
    EXPECT_FALSE(empty.BotMode);
    EXPECT_FALSE(empty.BonusBoosters);
    EXPECT_FALSE(empty.LevelId);

    auto level = std::make_shared<Level>();
    Tidewell::Game::LuckyCameraReward reward;
    reward.Boosters = {BonusElementType::Joker};
    // The text "12" and the number 3 differ from each other and from the defaults, so a mixed-up
    // or dropped argument shows in the checks below.
    const StartGameOptions options(level, {BoosterType::Bomb}, BotMode::Chain, LevelType::DayLevel, "12", 3, reward);
    EXPECT_EQ(options.LevelData, level);
    EXPECT_EQ(options.Boosters, (std::vector<BoosterType>{BoosterType::Bomb}));
    EXPECT_EQ(options.BotMode, BotMode::Chain);
    EXPECT_EQ(options.LevelType, LevelType::DayLevel);
    EXPECT_EQ(options.LevelId, "12");
    EXPECT_EQ(options.LevelPattern, 3);
    // Ends the test when the reward is missing, because the next line dereferences it.
    ASSERT_TRUE(options.BonusBoosters);
    EXPECT_EQ(options.BonusBoosters->Boosters.front(), BonusElementType::Joker);
}

}  // namespace
}  // namespace Tidewell::Game
