/*
 * Fires the step in which destroyers move one cell and checks what they run over, where they stop
 * and when they turn. The step reports its finish through destroyerFinishes, and direction changes
 * are collected in redirects, so tests run a few more frames after the finish before reading them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/board/MotionFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using D = ElementDirection;
using Rows = std::vector<std::string>;
using Turns = std::vector<std::pair<std::shared_ptr<IElement>, D>>;

// One move's destroyer step, to its finish and the turns after the stops.
void March(BoardMotion& m) {
    // The board may have marched before, so the finish is measured against the earlier count.
    const int finishes = m.destroyerFinishes;
    m.Signal<FallDestroyersSignal>().Fire();
    // The frame limit turns a step that never finishes into a failed check instead of an endless
    // loop.
    for (int frame = 0; frame < 100 && m.destroyerFinishes == finishes; ++frame) m.Step();
    EXPECT_EQ(m.destroyerFinishes, finishes + 1);
    m.Run(5);
}

TEST(DestroyerTurns, ADestroyerRunsOverTheChipAheadAndFinishesAfterItsArrival) {
    BoardMotion m({"D> r ."});
    const auto destroyer = m.board->Element(0, 0);
    const auto chip = m.board->Element(1, 0);
    m.Signal<FallDestroyersSignal>().Fire();
    ASSERT_EQ(m.removals.size(), 1u);
    EXPECT_EQ(m.removals.front().element, chip);
    EXPECT_EQ(m.removals.front().options.Source, destroyer);
    EXPECT_FALSE(m.removals.front().options.Disappear);
    EXPECT_EQ(m.game->FallingDestroyers, 1);
    EXPECT_EQ(m.destroyerFinishes, 0) << "not before the view has shown the move";
    m.Step();
    EXPECT_EQ(m.destroyerFinishes, 1);
    m.Run(5);
    EXPECT_EQ(m.Pieces(), (Rows{". D> ."}));
    // The cell it moved into has been given a fall id.
    EXPECT_EQ(m.board->At(1, 0).FallId, 1u);
    EXPECT_TRUE(m.redirects.empty()) << "the way on is open";
    m.ExpectAtRest();
}

TEST(DestroyerTurns, ADestroyerFacingAWallTurnsBackAfterAOneStepPauseAndMovesTheOtherWayAtTheNextMove) {
    for (const std::string wall : {"!.", "S2", "@.", "D<"}) {
        SCOPED_TRACE(wall);
        BoardMotion m({". D> " + wall});
        const auto destroyer = m.board->Element(1, 0);
        m.Signal<FallDestroyersSignal>().Fire();
        EXPECT_TRUE(m.falls.empty());
        EXPECT_EQ(m.destroyerFinishes, 0) << "the pause lasts a physics step";
        m.Run(3);
        EXPECT_EQ(m.destroyerFinishes, 1);
        // In the "D<" case the wall is a destroyer facing this one, so both are blocked and both
        // stop.
        EXPECT_EQ(m.stops.size(), wall == "D<" ? 2u : 1u) << "it stops as if it had moved";
        m.Run(3);
        // Counted and not compared as a whole list, because the second destroyer in the "D<" case
        // may add a turn of its own.
        EXPECT_EQ(std::count(m.redirects.begin(), m.redirects.end(), std::make_pair(destroyer, D::Left)), 1);
        March(m);
        EXPECT_EQ(destroyer->GetSlot()->Position, (Render::Vector2Int{0, 0}));
        EXPECT_TRUE(m.removals.empty());
        m.ExpectAtRest();
    }
}

TEST(DestroyerTurns, ADestroyerStoppingOnATurnArrowTakesItsDirection) {
    BoardMotion m({". . .", "D> +^. ."});
    const auto destroyer = m.board->Element(0, 0);
    March(m);
    EXPECT_EQ(m.redirects, (Turns{{destroyer, D::Up}}));
    // The second march shows that the new direction is used: from (1, 0) up to (1, 1).
    March(m);
    EXPECT_EQ(m.Pieces(), (Rows{". D .", ". . ."})) << "up into the top row, then turned back at the edge";
    EXPECT_EQ(m.redirects, (Turns{{destroyer, D::Up}, {destroyer, D::Down}}));
}

TEST(DestroyerTurns, EachDestroyerMovesAtMostOnceAMarchAndAnotherDestroyerBlocksIt) {
    BoardMotion m({".", "D^", "D^"});
    const auto lower = m.board->Element(0, 0);
    const auto upper = m.board->Element(0, 1);
    m.Signal<FallDestroyersSignal>().Fire();
    // Both are counted at the start, though only the upper one has room to move.
    EXPECT_EQ(m.game->FallingDestroyers, 2);
    m.Run(10);
    EXPECT_EQ(upper->GetSlot()->Position, (Render::Vector2Int{0, 2})) << "one cell, though it meets itself again";
    EXPECT_EQ(lower->GetSlot()->Position, (Render::Vector2Int{0, 0}));
    EXPECT_EQ(m.destroyerFinishes, 1);
    // The upper one faces the edge now; the lower one's way has opened meanwhile.
    EXPECT_EQ(m.redirects, (Turns{{upper, D::Down}}));
    // The cell that opens below the upper one does not earn the lower one a late move.
    EXPECT_EQ(m.falls.size(), 1u);
}

TEST(DestroyerTurns, AStepWithoutDestroyersStillFinishesOnePhysicsStepLater) {
    BoardMotion m({"r ."});
    // With nothing to move, the finish must still come, but never within the call itself.
    m.Signal<FallDestroyersSignal>().Fire();
    EXPECT_EQ(m.destroyerFinishes, 0);
    m.Run(3);
    EXPECT_EQ(m.destroyerFinishes, 1);
    EXPECT_EQ(m.game->FallingDestroyers, 0);
}

}  // namespace
}  // namespace Tidewell::Game::Testing
