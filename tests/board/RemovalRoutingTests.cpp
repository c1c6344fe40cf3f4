#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/board/RemovalFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Log = std::vector<std::string>;

TEST(RemovalRouting, EachKindIsApprovedByItsOwnGuardAndTheLastOneTakesWhatNoneTakesWhole) {
    // The guards in binding order: bomb, hint copy, police, joker, plague, block, container, random
    // container, chest, and the last one.
    struct Case {
        const char* cell;
        const char* approvals;  // one letter per guard: y approves
    };
    const Case cases[] = {
        {"r", "---------y"},  {"r?", "-y--------"},   {"B", "y---------"},  {"B?", "-y--------"}, {"P", "--y------y"},
        {"P?", "-y--------"}, {"J", "---y-----y"},    {"J?", "-y--------"}, {"Z", "----y-----"},  {"K1", "-----y----"},
        {"N", "------y--y"},  {"n", "------y--y"},    {"Mr", "-------y-y"}, {"m", "-------y-y"},  {"H1", "--------yy"},
        {"T", "---------y"},  {"R1:r", "---------y"}, {"D", "---------y"},  {"k", "---------y"},
    };
    for (const auto& c : cases) {
        const TextBoard board({c.cell});
        const auto piece = board.Element(0, 0);
        const RemoveElementOptions none;
        const bool approvals[] = {
            RemoveBombElementGuard{}.Approve(piece, none),
            RemoveHintGuard{}.Approve(piece, none),
            RemovePoliceElementGuard{}.Approve(piece, none),
            RemoveJokerElementGuard{}.Approve(piece, none),
            RemovePlagueElementGuard{}.Approve(piece, none),
            RemoveBlockElementGuard{}.Approve(piece, none),
            RemoveContainerElementGuard{}.Approve(piece, none),
            RemoveRandomContainerElementGuard{}.Approve(piece, none),
            RemoveChestElementGuard{}.Approve(piece, none),
            RemoveOtherElementGuard{}.Approve(piece, none),
        };
        std::string seen;
        for (const bool approved : approvals) seen += approved ? 'y' : '-';
        EXPECT_EQ(seen, c.approvals) << c.cell;
    }
    // A missing piece: only the last guard, and the base removal leaves it alone.
    const RemoveElementOptions none;
    EXPECT_FALSE(RemovePlagueElementGuard{}.Approve(nullptr, none));
    EXPECT_FALSE(RemoveChestElementGuard{}.Approve(nullptr, none));
    EXPECT_FALSE(RemoveBombElementGuard{}.Approve(nullptr, none));
    EXPECT_TRUE(RemoveOtherElementGuard{}.Approve(nullptr, none));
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
