/*
 * Lets the bot play generated levels on a headless board in virtual time and checks that they end
 * decided, and that a seed gives the same game twice. The seed makes both the level and the play's
 * random numbers, so the seed in a failure's message is enough to run that game again. The calls
 * go Read, Start, Bot, Play: Start fires the set-up on the board that Read put into the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/BoardPlay.h"
#include "tests/board/GeneratedLevels.h"

namespace Tidewell::Game {
namespace {

using Testing::BoardPlay;
using Testing::LevelGenerator;
using Testing::PlayResult;

// A level the bot cannot bring to a result within this many moves counts as stuck.
constexpr int MaxBotMoves = 400;

TEST(BoardPlay, TheBotPlaysAHundredGeneratedLevelsToAResult) {
    for (int seed = 1; seed <= 100; ++seed) {
        const auto level = LevelGenerator::Make(seed);
        BoardPlay play(static_cast<std::uint64_t>(seed));
        std::string error;
        ASSERT_TRUE(play.Read(level.text, &error)) << "seed " << seed << ": " << error;
        play.Start();
        play.Bot();
        // None comes back from a stall, or when the count of launches passes MaxBotMoves with no
        // result: the 400th is still played on, the 401st ends the loop. The stalled flag tells
        // the two apart.
        const auto result = play.Play(MaxBotMoves);
        EXPECT_FALSE(play.stalled) << "seed " << seed << " stalled after " << play.moves << " moves";
        EXPECT_NE(result, PlayResult::None) << "seed " << seed << ": no result after " << play.moves << " moves";
        EXPECT_TRUE(play.game->Finished) << "seed " << seed;
        // A decided level keeps its last move's interface lock.
        for (const auto& [counter, value] : play.Counters()) {
            if (counter == "UILocked") continue;
            EXPECT_EQ(value, 0) << "seed " << seed << ": " << counter;
        }
    }
}

TEST(BoardPlay, ASeededGameReplaysMoveForMove) {
    for (const int seed : {3, 17, 58}) {
        const auto level = LevelGenerator::Make(seed);
        std::vector<std::vector<std::string>> boards;
        std::vector<std::vector<Render::Vector2Int>> launches;
        std::vector<int> scores;
        for (int run = 0; run < 2; ++run) {
            BoardPlay play(static_cast<std::uint64_t>(seed));
            ASSERT_TRUE(play.Read(level.text));
            play.Start();
            play.Bot();
            play.Play(MaxBotMoves);
            boards.push_back(play.Pieces());
            launches.push_back(play.launches);
            scores.push_back(play.game->Score);
        }
        // Two empty launch lists would be equal too and prove nothing.
        EXPECT_FALSE(launches[0].empty());
        EXPECT_EQ(launches[0], launches[1]) << "seed " << seed;
        EXPECT_EQ(boards[0], boards[1]) << "seed " << seed;
        EXPECT_EQ(scores[0], scores[1]) << "seed " << seed;
    }
}

}  // namespace
}  // namespace Tidewell::Game
