#include <gtest/gtest.h>

#include <cmath>

#include "level/Commands/CompleteLevelCommand.h"

namespace Tidewell::Game {
namespace {

TEST(CompleteLevelItemChance, FollowsTheWavesPastTheThreeStarThreshold) {
    struct Case {
        int waves, threeStars, reached;
        float chance;
    } cases[] = {
        {30, 12, 10, 5},
        {30, 12, 12, 5},
        {30, 12, 18, 27.5f},
        {30, 12, 24, 50},
        {30, 12, 26, 62.5f},
        {30, 12, 28, 100},
        {30, 12, 40, 100},
        // No waves past the threshold: 5 below it, 100 from it on, never a division by zero.
        {12, 12, 11, 5},
        {12, 12, 12, 100},
        // One or two waves past it: no room for the first band.
        {13, 12, 12, 50},
        {14, 12, 11, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.waves) + "/" + std::to_string(c.threeStars) + "/" + std::to_string(c.reached));
        const float chance = CompleteLevelCommand::ItemChance(c.waves, c.threeStars, c.reached);
        EXPECT_TRUE(std::isfinite(chance));
        EXPECT_FLOAT_EQ(chance, c.chance);
    }
}

}  // namespace
}  // namespace Tidewell::Game
