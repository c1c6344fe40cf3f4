#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/board/RemovalFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Log = std::vector<std::string>;

TEST(RemovalRouting, EachKindIsApprovedByItsOwnGuardAndTheLastOneTakesWhatNoneTakesWhole) {
    struct Case {
        const char* cell;
        bool bomb, hint, police, joker, other;
    };
    const Case cases[] = {
        {"r", false, false, false, false, true},    {"r?", false, true, false, false, false},
        {"B", true, false, false, false, false},    {"B?", false, true, false, false, false},
        {"P", false, false, true, false, true},     {"P?", false, true, false, false, false},
        {"J", false, false, false, true, true},     {"J?", false, true, false, false, false},
        {"Z", false, false, false, false, false},   {"K1", false, false, false, false, false},
        {"N", false, false, false, false, true},    {"n", false, false, false, false, true},
        {"Mr", false, false, false, false, true},   {"m", false, false, false, false, true},
        {"H1", false, false, false, false, true},   {"T", false, false, false, false, true},
        {"R1:r", false, false, false, false, true}, {"D", false, false, false, false, true},
    };
    for (const auto& c : cases) {
        const TextBoard board({c.cell});
        const auto piece = board.Element(0, 0);
        EXPECT_EQ(RemoveBombElementGuard{}.Approve(piece, {}), c.bomb) << c.cell;
        EXPECT_EQ(RemoveHintGuard{}.Approve(piece, {}), c.hint) << c.cell;
        EXPECT_EQ(RemovePoliceElementGuard{}.Approve(piece, {}), c.police) << c.cell;
        EXPECT_EQ(RemoveJokerElementGuard{}.Approve(piece, {}), c.joker) << c.cell;
        EXPECT_EQ(RemoveOtherElementGuard{}.Approve(piece, {}), c.other) << c.cell;
    }
}

TEST(RemovalRouting, ABoosterRunsItsOwnRemovalAndThenTheGenericOneOnlyHitsItsFloor) {
    struct Case {
        const char* cell;
        Log expected;
        int moveRemovals;
    };
    const Case cases[] = {
        {"r/o", {"floor 0,0", "remove r"}, 1},
        {"r?/o", {"remove r?"}, 0},  // a hint copy is no removal of the move and touches no floor
        {"B/o", {"bomb"}, 1},        // no generic run after a bomb
        {"B?/o", {"bomb"}, 0},
        {"P/o", {"police", "floor 0,0"}, 1},
        {"P?/o", {"police"}, 0},
        {"J/o", {"joker", "floor 0,0"}, 1},
        {"J?/o", {"joker"}, 0},
    };
    for (const auto& c : cases) {
        BoardRemoval removal({c.cell});
        removal.viewsAnswer = false;
        RemoveElementOptions sudo;  // a forced hit: the oil accepts it from the generic run's fallback
        sudo.Sudo = true;
        removal.Remove(0, 0, sudo);
        EXPECT_EQ(removal.log, c.expected) << c.cell;
        EXPECT_EQ(removal.game->MoveRemovals, c.moveRemovals) << c.cell;
    }
}

}  // namespace
}  // namespace Tidewell::Game::Testing
