/*
 * Plays pieces that meet a trap cell and checks what is left on the board, which signals went out
 * and in which frame. Each test draws an ObstacleBoard from text rows, top row first, so y counts
 * up from the bottom row. It then fires one signal, steps frames with Run, Step or RunUntil, and
 * reads the cells and the lists the fixture recorded. The original piece is fetched before the
 * signal wherever a test must later tell it from what replaced it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "tests/board/ObstacleFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Rows = std::vector<std::string>;

// Null both for an empty cell and for a piece of another type, so one check on the result covers
// both.
template <class T>
std::shared_ptr<T> PieceAt(const ObstacleBoard& b, int x, int y) {
    return std::dynamic_pointer_cast<T>(b.At(x, y).Element);
}

TEST(TrapElement, AChipStoppingOnATrapEndsAsACopyInsideTheTrapAndTheFallGoesOn) {
    struct Case {
        const char* what;
        Rows rows;
        bool rope;
    };
    const Case cases[] = {
        {"a rope trap", {"r", "&.", "."}, true},
        {"a sleep trap", {"r", "%.", "."}, false},
    };
    for (const auto& c : cases) {
        ObstacleBoard b(c.rows);
        const auto chip = b.At(0, 2).Element;
        b.Signal<FallFieldSignal>().Fire();
        b.Run(60);

        const auto trap = std::dynamic_pointer_cast<IDecorator>(b.At(0, 1).Element);
        // The assertion leaves the whole test, so a failure in the rope case also skips the sleep
        // case; the label in c.what tells which one it was.
        ASSERT_TRUE(trap) << c.what;
        if (c.rope) {
            const auto rope = std::dynamic_pointer_cast<RopeDecorator>(trap);
            ASSERT_TRUE(rope) << c.what;
            EXPECT_TRUE(rope->Trap);
            EXPECT_EQ(rope->Level, 1);
        } else {
            const auto dirt = std::dynamic_pointer_cast<DirtDecorator>(trap);
            ASSERT_TRUE(dirt) << c.what;
            EXPECT_TRUE(dirt->Trap);
        }
        const auto copy = std::dynamic_pointer_cast<Chip>(trap->GetElement());
        ASSERT_TRUE(copy) << c.what;
        // Compared by pointer: equality would mean the falling chip itself was moved into the
        // trap.
        EXPECT_NE(copy, chip) << c.what;
        EXPECT_EQ(copy->Color, ElementColor::Red) << c.what;
        EXPECT_EQ(copy->Immune.lock(), b.SlotAt(0, 1)) << c.what;
        EXPECT_FALSE(trap->Catched()) << c.what;
        EXPECT_FALSE(b.At(0, 1).LockedForFall()) << c.what;
        EXPECT_FALSE(b.At(0, 0).Element) << c.what;  // a sleep trap's bubble falls no further either
        // The chip's own removal played without its destroy animation and reached the goals as a
        // disappearance.
        EXPECT_EQ(b.removing, (std::vector<std::shared_ptr<IElement>>{chip})) << c.what;
        ASSERT_EQ(b.nodesRemoved.size(), 1U) << c.what;
        EXPECT_EQ(b.nodesRemoved[0].first, chip) << c.what;
        EXPECT_TRUE(b.nodesRemoved[0].second.Disappear && b.nodesRemoved[0].second.Silent) << c.what;
        ASSERT_EQ(b.spawns.size(), 1U) << c.what;
        EXPECT_EQ(b.spawns[0].element, trap) << c.what;
        EXPECT_TRUE(b.spawns[0].animated) << c.what;
    }
}

TEST(TrapElement, AJokerOnATrapLeavesAChipOfItsColourInsideAfterSevenTenthsOfASecond) {
    // Two red chips below the joker: red fits best.
    ObstacleBoard b({"&J b", "r #", "r #"});
    const auto joker = PieceAt<Joker>(b, 0, 2);
    b.Signal<RemoveElementSignal>().Fire(joker, RemoveElementOptions{});

    const auto rope = PieceAt<RopeDecorator>(b, 0, 2);
    ASSERT_TRUE(rope);
    EXPECT_TRUE(rope->Trap);
    // The trap counts as catched only while the joker waits inside; the same call must turn false
    // once the recolouring starts.
    EXPECT_TRUE(rope->Catched());
    // The removal stays pending for the whole wait, 1 here and back to 0 at the end, so the move
    // cannot pass for finished in between.
    EXPECT_EQ(b.game->MoveRemovals, 1);
    b.Step();  // the trap is shown
    EXPECT_TRUE(b.jokersRemoving.empty());
    const int recoloured = b.RunUntil([&] { return !b.jokersRemoving.empty(); });
    // 0.7 seconds at 100 frames a second is 70 frames; two frames either way allow for where in a
    // frame the wait starts and ends.
    EXPECT_GE(recoloured, 68);
    EXPECT_LE(recoloured, 72);
    EXPECT_FALSE(rope->Catched());
    EXPECT_FALSE(b.At(0, 2).LockedForFall());
    b.Run(5);

    const auto chip = std::dynamic_pointer_cast<Chip>(rope->GetElement());
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->Color, ElementColor::Red);
    EXPECT_FALSE(chip->Mark || chip->Hint);
    EXPECT_EQ(chip->GetSlot(), b.SlotAt(0, 2));
    EXPECT_EQ(chip->Immune.lock(), b.SlotAt(0, 2));
    ASSERT_EQ(b.trappedSwitches.size(), 1U);
    EXPECT_EQ(b.trappedSwitches[0].first, chip);
    EXPECT_EQ(b.trappedSwitches[0].second, rope);
    EXPECT_EQ(b.At(0, 2).Element, rope);
    EXPECT_FALSE(joker->GetSlot());  // disposed
    EXPECT_EQ(b.game->MoveRemovals, 0);
    EXPECT_GE(b.falls, 1);
}

TEST(TrapElement, ABombOnATrapBlastsItsTwoCellsOnceTheTrapIsShown) {
    ObstacleBoard b({"&B", "r", "g"});
    const auto bomb = PieceAt<Bomb>(b, 0, 2);
    b.Signal<RemoveElementSignal>().Fire(bomb, RemoveElementOptions{});

    EXPECT_TRUE(PieceAt<RopeDecorator>(b, 0, 2));
    EXPECT_TRUE(b.bombsBlasting.empty());
    const int blasted = b.RunUntil([&] { return !b.bombsBlasting.empty(); });
    EXPECT_GE(blasted, 1);
    EXPECT_LE(blasted, 4);
    ASSERT_EQ(b.blasts.size(), 1U);
    // The bomb's own cell comes first, then the one below; the comparison is ordered.
    EXPECT_EQ(b.blasts[0], (std::vector<Render::Vector2Int>{{0, 2}, {0, 1}}));
    // The lower cell is held while the blast plays and must be free again after the 40 frames.
    EXPECT_TRUE(b.At(0, 1).LockedForFall());
    b.Run(40);

    // The trap and the chip below went in the blast; the green chip fell into the freed cells.
    EXPECT_EQ(b.Pieces(), (Rows{".", ".", "g"}));
    EXPECT_FALSE(b.At(0, 2).LockedForFall());
    EXPECT_FALSE(b.At(0, 1).LockedForFall());
    EXPECT_FALSE(bomb->GetSlot());
    EXPECT_EQ(b.game->MoveRemovals, 0);
}

TEST(TrapElement, ABombTrapBlastSpreadsTheSpreadFloorToTheOtherBlastCell) {
    ObstacleBoard b({"&B/s", "T"});
    // Only the upper cell, (0, 1), starts with the floor; the single points entry at (0, 0) shows
    // that the new tile scores and the old one does not.
    b.Signal<RemoveElementSignal>().Fire(b.At(0, 1).Element, RemoveElementOptions{});
    b.Run(20);
    EXPECT_TRUE(std::dynamic_pointer_cast<Spread>(b.At(0, 0).Floor));
    EXPECT_TRUE(std::dynamic_pointer_cast<Spread>(b.At(0, 1).Floor));  // a hit never removes a spread tile
    EXPECT_EQ(b.points, (std::vector<Points>{{ObstacleBoard::SpreadPoints, {0, 0}, std::nullopt}}));
}

}  // namespace
}  // namespace Tidewell::Game::Testing
