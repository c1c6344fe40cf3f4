/*
 * Checks on small drawn boards where a launched piece would stop, which emitters can launch, and
 * what each launch weighs by matches, floors, route or destruction. The first text row is the top
 * of the board and y counts up from the last one, so in a board of four rows the top emitters are
 * at y 3. Board puts the drawn field into a Game that is shared by a MatchFinder and a
 * MovesFinder. The helpers turn the slots and weights that come back into short texts, so order,
 * position and weight are compared together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/Queries/MatchFinder.h"
#include "board/Queries/MovesFinder.h"
#include "tests/board/TextBoard.h"

namespace Tidewell::Game {
namespace {

using Testing::TextBoard;
using C = ElementColor;
using Texts = std::vector<std::string>;

// A null slot reads as "none", so a launch that leaves the board can be compared like a cell.
std::string At(const std::shared_ptr<Slot>& slot) {
    return slot ? std::to_string(slot->Position.x) + "," + std::to_string(slot->Position.y) : "none";
}

// Keeps the order of the slots, so the comparisons check the order of a result as well as its
// content.
Texts Cells(const std::vector<std::shared_ptr<Slot>>& slots) {
    Texts cells;
    for (const auto& slot : slots) cells.push_back(At(slot));
    return cells;
}

// "0,3=4": the emitter and its weight.
Texts Weighted(const std::vector<WeightedMove>& moves) {
    Texts weighted;
    for (const auto& move : moves) weighted.push_back(At(move.Emitter) + "=" + std::to_string(move.Weight));
    return weighted;
}

// The order of the members matters: the finders are given game, and MovesFinder also takes
// matches. The field is set in the constructor's body, after the finders are built, so they have
// to reach it through game when they are asked.
struct Board {
    explicit Board(const Texts& rows) : text(rows) { game.Field = text.Field; }

    const std::shared_ptr<Slot>& Cell(int x, int y) const { return text.Field->Item(x, y); }
    // Starts each emitter at weight 0, so an expected weight is what a single query gives by
    // itself.
    std::vector<WeightedMove> Unweighted(const MovesFinder::Emitters& emitters) const {
        std::vector<WeightedMove> pairs;
        for (const auto& emitter : emitters) pairs.push_back({emitter, 0});
        return pairs;
    }
    std::vector<WeightedMove> All() const { return Unweighted(moves.FindPossibleMoves()); }

    TextBoard text;
    Game game;
    MatchFinder matches{game};
    MovesFinder moves{game, matches};
};

// The finish cell is the last one before whatever stops the piece. With "*", ".", ".", "r" the
// emitter is at 0,3, the walk passes 0,2 and 0,1, and the red at 0,0 stops it, which gives 0,1.
TEST(MovesFinder, ALaunchStopsBeforeAPieceWaterOrAClosedCellOrLeavesTheBoard) {
    // The emitter at the top of the column (or the row's first cell).
    const std::pair<Texts, std::string> cases[] = {
        {{"*", "r"}, "0,1"},  // the first neighbour stops it: the emitter is its own finish cell
        {{"*", ".", ".", "r"}, "0,1"},
        {{"*", ".", "~."}, "0,1"},
        {{"*", ".", "!."}, "0,1"},
        {{"*", ".", "."}, "none"},
        {{"*", ".", "#", "r"}, "none"},  // a hole ends the board there
        {{"*", "./o", "r"}, "0,1"},      // floors do not stop it
        {{"*", "~r"}, "0,1"},
        {{"*> . . r"}, "2,0"},
        {{"*> . . ."}, "none"},
        {{"@."}, "none"},  // a ghost launches nowhere
    };
    for (const auto& [rows, finish] : cases) {
        Board board(rows);
        // The first row has the highest y: two rows put the emitter at y 1, a single row at y 0.
        const int top = static_cast<int>(rows.size()) - 1;
        EXPECT_EQ(At(board.moves.FindFinishSlot(board.Cell(0, top))), finish) << rows.front() << " " << rows.back();
    }
    Board left({"r . *<"});
    EXPECT_EQ(At(left.moves.FindFinishSlot(left.Cell(2, 0))), "1,0");
    Board up({"r", ".", "*^"});
    EXPECT_EQ(At(up.moves.FindFinishSlot(up.Cell(0, 0))), "0,1");
    // Turn arrows do not bend the walk.
    Board turned({"*", ".", ".", "r"});
    // The arrow is set on a cell the walk passes. If it were followed, the piece would leave this
    // one-column board to the right and there would be no finish cell.
    turned.Cell(0, 2)->Turn = true;
    turned.Cell(0, 2)->TurnDirection = ElementDirection::Right;
    EXPECT_EQ(At(turned.moves.FindFinishSlot(turned.Cell(0, 3))), "0,1");
    EXPECT_EQ(turned.moves.FindFinishSlot(nullptr), nullptr);
}

// An emitter needs no finish cell to be listed: the one at 0,0 points left, straight off the
// board. The one at 1,1 already holds a red piece and is left out.
TEST(MovesFinder, PossibleMovesAreTheEmptyEmittersInBoardOrder) {
    Board board({"* *r *>", "*< . ."});
    EXPECT_EQ(Cells(board.moves.FindPossibleMoves()), (Texts{"0,0", "0,1", "2,1"}));
    EXPECT_TRUE(board.moves.ValidMoveExists());

    Board taken({"*r *b", ". ."});
    EXPECT_TRUE(taken.moves.FindPossibleMoves().empty());
    EXPECT_FALSE(taken.moves.ValidMoveExists());
    // A board without rows gives an empty list and false, not an error.
    Board none({});
    EXPECT_FALSE(none.moves.ValidMoveExists());
    EXPECT_TRUE(none.moves.FindPossibleMoves().empty());
}

// The blue at 1,1 is right below the middle emitter, so that launch ends in its own cell 1,2. The
// outer two fall through to the edge and are exit moves.
TEST(MovesFinder, ExitMovesHaveNoFinishCellAndNoWeightThatNeedsOne) {
    Board board({"* * *", ". b .", ". . ."});
    const auto emitters = board.moves.FindPossibleMoves();
    EXPECT_EQ(Cells(board.moves.FindPossibleExitMoves(emitters)), (Texts{"0,2", "2,2"}));
    EXPECT_EQ(Cells(board.moves.FindPossibleFinishMoves(emitters)), Texts{"1,2"});
    EXPECT_EQ(Weighted(board.moves.FindPossibleFinishMoves(emitters, C::Blue)), Texts{"1,2=1"});
    // The finish cell is the emitter's own, with no piece and no floor in it. The move is still
    // listed, with weight 0.
    EXPECT_EQ(Weighted(board.moves.FindDestructableMoves(emitters)), Texts{"1,2=0"});
    EXPECT_TRUE(board.moves.FindPossibleMatchMoves(board.All(), C::Red).empty());
    EXPECT_TRUE(board.moves.FindPossibleFloorMatchMoves(board.All(), C::Red, "oil").empty());
    // Nothing is thrown for no emitters.
    EXPECT_TRUE(board.moves.FindPossibleExitMoves({}).empty());
    EXPECT_TRUE(board.moves.FindPossibleMatchMoves(MovesFinder::Emitters{}, {C::Red}).empty());
}

// The weights here fit the square of a run's length, added up over the directions: one piece gives
// 1, two in a row give 4, but one on each side gives 1 + 1 = 2.
TEST(MovesFinder, MatchMovesWeighWhatTheLaunchedPieceWouldMatch) {
    Board board({"* * * *", ". . . .", "r . r b", "r . . b"});
    // Two red below the first finish cell weigh 4, one red below the third 1; the second leaves the board.
    EXPECT_EQ(Weighted(board.moves.FindPossibleMatchMoves(board.All(), C::Red)), (Texts{"0,3=4", "2,3=1"}));
    EXPECT_EQ(Weighted(board.moves.FindPossibleMatchMoves(board.All(), C::Blue)), Texts{"3,3=4"});
    EXPECT_EQ(Weighted(board.moves.FindPossibleMatchMoves(board.moves.FindPossibleMoves(), {C::Red, C::Blue})),
              (Texts{"0,3=4", "2,3=1", "3,3=4"}));
    EXPECT_TRUE(board.moves.FindPossibleMatchMoves(board.All(), C::Green).empty());

    // One on the left and one on the right weigh 1 + 1.
    Board sides({". * .", "r . r", "b b b"});
    EXPECT_EQ(Weighted(sides.moves.FindPossibleMatchMoves(sides.All(), C::Red)), Texts{"1,2=2"});
    // Asking for finish moves with a colour gives the same weight, this time from the bare
    // emitters.
    EXPECT_EQ(Weighted(sides.moves.FindPossibleFinishMoves(sides.moves.FindPossibleMoves(), C::Red)), Texts{"1,2=2"});
    // A sideways launch weighs the cells above and below and the run ahead.
    Board sideways({". r .", "*> . b", ". r ."});
    // The piece stops at 1,1 before the blue. Red lies above it at 1,2 and below it at 1,0, which
    // makes 2; the blue ahead makes 1.
    EXPECT_EQ(Weighted(sideways.moves.FindPossibleMatchMoves(sideways.All(), C::Red)), Texts{"0,1=2"});
    EXPECT_EQ(Weighted(sideways.moves.FindPossibleMatchMoves(sideways.All(), C::Blue)), Texts{"0,1=1"});
}

TEST(MovesFinder, FloorMatchMovesCountTheFinishCellsOwnFloor) {
    Board board({"* *", "./o ./s", "b b"});
    // Oil under the finish cell lists the move even when nothing matches.
    EXPECT_EQ(Weighted(board.moves.FindPossibleFloorMatchMoves(board.All(), C::Red, "oil")), Texts{"0,2=10"});
    EXPECT_EQ(Weighted(board.moves.FindPossibleFloorMatchMoves(board.All(), C::Red, "spread")), Texts{"1,2=10"});
    // One blue below weighs 1, plus 10 for the finish cell's oil.
    EXPECT_EQ(Weighted(board.moves.FindPossibleFloorMatchMoves(board.All(), C::Blue, "oil")),
              (Texts{"0,2=11", "1,2=1"}));

    // The piece stops at 0,2 above two reds: the run weighs 4 and each of its two oil cells adds
    // 10, so 4 + 20 = 24.
    Board run({"*", ".", "r/o", "r/o"});
    EXPECT_EQ(Weighted(run.moves.FindPossibleFloorMatchMoves(run.All(), C::Red, "oil")), Texts{"0,3=24"});
}

// A build-up move is one that makes no pair now but brings a colour near the target floor, so it
// carries a distance instead of a weight.
TEST(MovesFinder, BuildUpMovesAimTheLaunchesThatMakeNoPairAtTheFloorCell) {
    Board board({"* *", ". .", "r .", "r/o ./o"});
    // The target skips floor cells that hold a piece.
    EXPECT_EQ(At(board.moves.PickBuildUpTarget("oil")), "1,0");
    EXPECT_EQ(board.moves.PickBuildUpTarget("spread"), nullptr);
    // Red would make a run of two at once; blue would not. The second emitter leaves the board.
    EXPECT_TRUE(board.moves.FindPossibleFloorMatchBuildUpMoves(board.All(), C::Red, "oil").empty());
    const auto blue = board.moves.FindPossibleFloorMatchBuildUpMoves(board.All(), C::Blue, "oil");
    ASSERT_EQ(blue.size(), 1U);
    EXPECT_EQ(At(blue[0].Emitter), "0,3");
    EXPECT_FLOAT_EQ(blue[0].Distance, std::sqrt(5.0F));  // from (0, 2) to (1, 0)
    // Without such a floor on the board there is no target, and so no move.
    EXPECT_TRUE(board.moves.FindPossibleFloorMatchBuildUpMoves(board.All(), C::Blue, "spread").empty());

    Board covered({"*", ".", "r/o"});
    EXPECT_EQ(covered.moves.PickBuildUpTarget("oil"), nullptr);
    // One red below is no pair yet.
    Board single({"* *", ". .", "r ./s"});
    // The piece stops at 0,1 and the target is 1,0, one column and one row away, hence the root of
    // 2.
    const auto one = single.moves.FindPossibleFloorMatchBuildUpMoves(single.All(), C::Red, "spread");
    ASSERT_EQ(one.size(), 1U);
    EXPECT_FLOAT_EQ(one[0].Distance, std::sqrt(2.0F));
    EXPECT_FLOAT_EQ(MovesFinder::CalculateDistanceBetweenSlots(single.text.At(1, 0), single.text.At(0, 2)),
                    std::sqrt(5.0F));
}

// In the first column the walk goes on past the hole at 0,2, so the reds at 0,3 and 0,0 both
// count. The two columns tie at 2 and both are returned.
TEST(MovesFinder, RouteWeightCountsTheChipsOnTheWholeWayToTheEdge) {
    Board board({"* *", "r R1:r", "# .", "J r", "r ~r"});
    EXPECT_EQ(Weighted(board.moves.FindBusiestRouteMove(board.moves.FindPossibleMoves())), (Texts{"0,4=2", "1,4=2"}));
    Board sideways({"*> r b . X:r r?"});
    EXPECT_EQ(sideways.moves.CalculateRouteWeight(sideways.text.At(0, 0)), 3);
}

// The piece and the floor give at most 1 each, so "r/o" is 2. The p floor depends on what lies on
// it: "r/p" is 2, but "./p" and "U1/p" are 0.
TEST(MovesFinder, DestructionWeightIsWhatTheFinishCellHoldsAndLiesOn) {
    const std::pair<const char*, int> cases[] = {
        {"r/p", 2},    {"r/o", 2}, {"r/s", 2},  {"r", 1},    {"./s", 1},    {"./o", 1},
        {".", 0},      {"./p", 0}, {"R1:r", 1}, {"D:r", 1},  {"X:r", 1},    {"X:r/p", 2},
        {"R2:r/s", 2}, {"J", 0},   {"J/o", 1},  {"U1/p", 0}, {"Xb:J/p", 2}, {"D:J", 1},
    };
    for (const auto& [token, weight] : cases) {
        const TextBoard board({token});
        EXPECT_EQ(MovesFinder::CalculateDestructionWeight(board.At(0, 0)), weight) << token;
    }
    // The finish cells are the middle row. The empty one without a floor weighs 0 and is still
    // listed, while match moves of weight 0 are dropped.
    Board board({"* * *", "./s . ./o", "r r r"});
    EXPECT_EQ(Weighted(board.moves.FindDestructableMoves(board.moves.FindPossibleMoves())),
              (Texts{"0,2=1", "1,2=0", "2,2=1"}));
}

}  // namespace
}  // namespace Tidewell::Game
