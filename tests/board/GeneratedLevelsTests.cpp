/*
 * Sends the generated texts for seeds 1 to 100 through LevelBoardReader and checks the board read
 * from each, then checks the whole batch for variety. Texts and obstacle kinds gather in two sets
 * across the loop, so the last two checks count only once all seeds have run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/Format/LevelBoard.h"
#include "board/Format/LevelBoardReader.h"
#include "tests/board/GeneratedLevels.h"

namespace Tidewell::Game {
namespace {

using Testing::LevelGenerator;

TEST(GeneratedLevels, EverySeedGivesOneLevelTheGamesReaderTakesWithEmittersAndGoals) {
    std::set<std::string> texts;
    std::set<std::string> kinds;
    for (int seed = 1; seed <= 100; ++seed) {
        const auto level = LevelGenerator::Make(seed);
        EXPECT_EQ(level.text, LevelGenerator::Make(seed).text) << "seed " << seed;
        texts.insert(level.text);
        kinds.insert(level.kinds.begin(), level.kinds.end());
        LevelBoard board;
        const auto read = LevelBoardReader::ReadText(level.text, board);
        ASSERT_TRUE(read) << "seed " << seed << ": " << read.Error();
        ASSERT_EQ(board.Patterns.size(), 1U);
        // The ghost ring around the cells.
        EXPECT_EQ(board.Patterns[0].Field->Size(), (Render::Vector2Int{level.width + 2, level.height + 2}));
        EXPECT_FALSE(board.Tasks.empty()) << "seed " << seed;
        EXPECT_GT(board.Settings.Moves, 0);
        // Make writes seed + 1 as the colour seed, so seeds 1 to 100 give 2 to 101 and zero never
        // occurs.
        EXPECT_NE(board.Settings.ColorSeed, 0);
        int emitters = 0;
        for (const auto& slot : *board.Patterns[0].Field) emitters += slot && slot->Emitter && !slot->Ghost ? 1 : 0;
        EXPECT_EQ(emitters, level.width) << "seed " << seed;
    }
    EXPECT_EQ(texts.size(), 100U);
    EXPECT_EQ(kinds.size(), 7U);  // every obstacle kind comes up
}

}  // namespace
}  // namespace Tidewell::Game
