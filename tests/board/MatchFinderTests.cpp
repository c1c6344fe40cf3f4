#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/Queries/MatchFinder.h"
#include "tests/board/TextBoard.h"

namespace Tidewell::Game {
namespace {

using Testing::TextBoard;
using D = ElementDirection;
using Texts = std::vector<std::string>;

// "line 0,0 1,0 2,0": the shape, then the cells in the match's order.
std::string Describe(const Match& match) {
    std::string text = match.Type() == MatchType::Cross ? "cross" : "line";
    for (const auto& slot : match.Slots()) {
        text += " " + std::to_string(slot->Position.x) + "," + std::to_string(slot->Position.y);
    }
    return text;
}

struct Board {
    explicit Board(const Texts& rows) : text(rows) { game.Field = text.Field; }

    Texts Matches() {
        Texts found;
        for (const auto& match : finder.GetMatches()) found.push_back(Describe(match));
        return found;
    }
    std::string MatchInPoint(int x, int y) {
        const auto match = finder.GetMatchInPoint(text.Field->Item(x, y));
        return match ? Describe(*match) : "none";
    }
    const std::shared_ptr<Slot>& Cell(int x, int y) const { return text.Field->Item(x, y); }

    TextBoard text;
    Game game;
    MatchFinder finder{game};
};

TEST(MatchFinder, FindsRunsOfThreeOrMoreAndMergesRunsThatShareACell) {
    const std::pair<Texts, Texts> cases[] = {
        // A row of five is one line, left to right.
        {{"r r r r r"}, {"line 0,0 1,0 2,0 3,0 4,0"}},
        // An L of three and three is one cross of five, the row's cells first.
        {{"r . .", "r . .", "r r r"}, {"cross 0,0 1,0 2,0 0,1 0,2"}},
        {{"r r r", ". r .", ". r ."}, {"cross 0,2 1,2 2,2 1,0 1,1"}},  // a T
        {{". r .", "r r r", ". r ."}, {"cross 0,1 1,1 2,1 1,0 1,2"}},  // a plus
        // Two row runs crossed by one column run merge into one group, over a second pass.
        {{"r r r b", "b r b g", "r r r g"}, {"cross 0,2 1,2 2,2 1,0 1,1 0,0 2,0"}},
        // Rows come first, top row first; columns from the left, each from the bottom up.
        {{"b b b .", "r . . g", "r . . g", "r y y g"}, {"line 0,3 1,3 2,3", "line 0,0 0,1 0,2", "line 3,0 3,1 3,2"}},
        // A square of four holds no run of three.
        {{"r r", "r r"}, {}},
        {{"r r r", "r r r"}, {"line 0,1 1,1 2,1", "line 0,0 1,0 2,0"}},
        {{"r r b r r"}, {}},  // runs of two
        {{"r r # r r r"}, {"line 3,0 4,0 5,0"}},
        // Roped chips match; boxes, dirt, hint copies and boosters do not.
        {{"r R1:r R3t:r"}, {"line 0,0 1,0 2,0"}},
        {{"r X:r r"}, {}},
        {{"r D:r r"}, {}},
        {{"r r? r"}, {}},
        {{"J J J"}, {}},
        {{"B B B"}, {}},
        {{". . ."}, {}},
    };
    for (const auto& [rows, matches] : cases) EXPECT_EQ(Board(rows).Matches(), matches) << rows.front();
}

TEST(MatchFinder, ABoardWithoutCellsHasNoMatches) {
    EXPECT_TRUE(Board({}).Matches().empty());
    EXPECT_TRUE(Board({"# #", "# #"}).Matches().empty());
}

TEST(MatchFinder, AColumnRunIntoAMovingPieceWaitsUntilItSettles) {
    Board board({"r", "r", "r", "r"});
    board.Cell(0, 3)->Element->Move();
    EXPECT_TRUE(board.Matches().empty());
    board.Cell(0, 3)->Element->NotifyMoveCompleted();
    EXPECT_EQ(board.Matches(), Texts{"line 0,0 0,1 0,2 0,3"});

    // A run of two settled pieces does not reach the moving one.
    Board two({"r", "r", "r"});
    two.Cell(0, 2)->Element->Move();
    EXPECT_TRUE(two.Matches().empty());
}

TEST(MatchFinder, ARowNeverRunsIntoAMovingPiece) {
    Board board({"r r r r"});
    board.Cell(3, 0)->Element->Move();
    EXPECT_EQ(board.Matches(), Texts{"line 0,0 1,0 2,0"});
    // A row that crosses a held-back column is held back with it.
    Board cross({"r . .", "r . .", "r r r"});
    cross.Cell(0, 2)->Element->Move();
    EXPECT_EQ(cross.Matches(), Texts{"line 0,0 1,0 2,0"});
    Board four({"r . .", "r . .", "r . .", "r r r"});
    four.Cell(0, 3)->Element->Move();
    EXPECT_TRUE(four.Matches().empty());
}

TEST(MatchFinder, ACallForgetsThePreviousCallsRuns) {
    Board board({"r r r"});
    EXPECT_EQ(board.Matches().size(), 1U);
    board.Cell(1, 0)->SetElement(std::make_shared<Chip>(D::Down, ElementColor::Blue, false, false));
    EXPECT_TRUE(board.Matches().empty());
}

TEST(MatchFinder, TheMatchThroughACellIsItsCross) {
    const std::tuple<Texts, int, int, std::string> cases[] = {
        {{". r .", "r r r", ". r ."}, 1, 1, "cross 1,1 2,1 0,1 1,0 1,2"},  // right, down, left, up
        {{"r . .", "r . .", "r r r"}, 0, 0, "cross 0,0 1,0 2,0 0,1 0,2"},
        {{"r r r"}, 1, 0, "line 1,0 2,0 0,0"},
        {{"r . .", "r . .", "r r ."}, 0, 0, "line 0,0 0,1 0,2"},  // the single cell across is left out
        {{". r", "r r"}, 1, 0, "none"},                           // one on each axis is no match
        {{"r r b"}, 0, 0, "none"},
        {{"X:r r r"}, 0, 0, "none"},  // the cell itself takes no part
        {{". r r"}, 0, 0, "none"},
    };
    for (const auto& [rows, x, y, match] : cases) {
        Board board(rows);
        EXPECT_EQ(board.MatchInPoint(x, y), match) << rows.front();
        EXPECT_EQ(board.finder.HasMatchInPoint(board.Cell(x, y)), match != "none") << rows.front();
    }
    Board moving({"r r r"});
    moving.Cell(2, 0)->Element->Move();
    EXPECT_EQ(moving.MatchInPoint(0, 0), "none");
    EXPECT_FALSE(moving.finder.HasMatchInPoint(moving.Cell(0, 0)));
    EXPECT_FALSE(moving.finder.HasMatchInPoint(nullptr));
}

TEST(MatchFinder, AMatchShowsAtItsCentreOrWhereAPieceLandedLast) {
    Board line({"r r r r"});
    auto match = line.finder.GetMatches().front();
    EXPECT_EQ(match.Center()->Position, (Render::Vector2Int{1, 0}));  // the middle rounds down
    EXPECT_EQ(match.MatchSlot(), match.Center());

    Board five({"r r r r r"});
    EXPECT_EQ(five.finder.GetMatches().front().Center()->Position, (Render::Vector2Int{2, 0}));

    Board cross({"r . .", "r . .", "r r r"});
    cross.Cell(0, 1)->FallId = 7;
    cross.Cell(2, 0)->FallId = 7;
    match = cross.finder.GetMatches().front();
    EXPECT_EQ(match.Type(), MatchType::Cross);
    // The box's middle (1, 1) is one step from both (1, 0) and (0, 1); the earlier cell wins, as on equal fall ids.
    EXPECT_EQ(match.Center()->Position, (Render::Vector2Int{1, 0}));
    EXPECT_EQ(match.LastFalled()->Position, (Render::Vector2Int{2, 0}));
    EXPECT_EQ(match.MatchSlot(), match.LastFalled());
    // The values are kept from their first reading.
    cross.Cell(0, 2)->FallId = 9;
    EXPECT_EQ(match.LastFalled()->Position, (Render::Vector2Int{2, 0}));
}

TEST(MatchFinder, AnEmptyMatchHasNoShapeCentreOrLastCell) {
    const Match empty({});
    for (const auto& ask :
         {+[](const Match& m) { (void)m.Type(); }, +[](const Match& m) { (void)m.Center(); },
          +[](const Match& m) { (void)m.LastFalled(); }, +[](const Match& m) { (void)m.MatchSlot(); }}) {
        try {
            ask(empty);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Empty array");
        }
    }
}

TEST(MatchFinder, RunWeightsCountTwoMatchingPiecesAtMost) {
    // From the cell at (0, 0), looking right.
    const std::pair<const char*, int> cases[] = {
        {". r r r", 4}, {". r r", 4},    {". r", 1},     {". r b r", 1}, {". b r", 0},      {".", 0},
        {". # r", 0},   {". R2:r r", 4}, {". X:r r", 0}, {". r? r", 4},  {". R1:X:r r", 0}, {". R1:J", 0},
    };
    for (const auto& [row, weight] : cases) {
        Board board({row});
        EXPECT_EQ(board.finder.GetPossibleMatch(board.Cell(0, 0), ElementColor::Red, D::Right), weight) << row;
    }
    Board board({". r"});
    EXPECT_EQ(board.finder.GetPossibleMatch(nullptr, ElementColor::Red, D::Right), 0);
    EXPECT_EQ(board.finder.GetPossibleMatch(board.Cell(0, 0), ElementColor::Red, D::None), 0);
}

TEST(MatchFinder, ALandingWeighsBothSidesAcrossAndTheRunAhead) {
    // The cell at (1, 1) of a 3 x 3 board, asked for red.
    const std::tuple<Texts, D, int> cases[] = {
        {{". . .", ". . .", ". r ."}, D::Down, 1},
        {{". . .", ". . .", ". r ."}, D::Up, 0},  // the run ahead of an upward landing is above it
        {{". . .", "r . r", ". . ."}, D::Down, 2},
        {{". . .", "r . r", ". r ."}, D::Down, 3},
        {{". . .", "r . r", ". r ."}, D::Left, 2},  // across: up and down; ahead: left
        {{". r .", "r . r", ". r ."}, D::Right, 3},
        {{". r .", "r . r", ". r ."}, D::None, 0},
    };
    for (const auto& [rows, direction, weight] : cases) {
        Board board(rows);
        EXPECT_EQ(board.finder.GetPossibleMatches(board.Cell(1, 1), direction, ElementColor::Red), weight)
            << rows[1] << " " << static_cast<int>(direction);
    }
    // Two below a downward landing weigh 4: the run along the way.
    Board column({".", "r", "r"});
    EXPECT_EQ(column.finder.GetPossibleMatches(column.Cell(0, 2), D::Down, ElementColor::Red), 4);
    Board around({". r .", "r . r", ". r ."});
    EXPECT_EQ(around.finder.GetPossibleMatches(around.Cell(1, 1), ElementColor::Red), 4);
    EXPECT_EQ(around.finder.GetPossibleHorizontalMatch(around.Cell(1, 1), ElementColor::Red), 2);
    EXPECT_EQ(around.finder.GetPossibleVerticalMatch(around.Cell(1, 1), ElementColor::Red), 2);
    for (const auto ask : {&MatchFinder::GetPossibleDownMatch, &MatchFinder::GetPossibleLeftMatch,
                           &MatchFinder::GetPossibleUpMatch, &MatchFinder::GetPossibleRightMatch}) {
        EXPECT_EQ((around.finder.*ask)(around.Cell(1, 1), ElementColor::Red, {}), 1);
    }
    EXPECT_EQ(around.finder.GetPossibleMultipleDirectionsMatch(around.Cell(1, 1), ElementColor::Red,
                                                               {D::Down, D::Down, D::Left}, {}),
              3);
}

TEST(MatchFinder, FloorWeightsAddTenForEachRunCellOnTheFloor) {
    // From (0, 0) looking right, for oil.
    const std::pair<const char*, int> cases[] = {
        {". r/o", 11},
        {". r/o r", 14},
        {". r r ./o ./o", 24},  // a run of two walks four cells
        {". r r ./o ./o ./o", 24},
        {". r/o r/o", 24},
        {". r/s r/s", 4},  // spread is not oil
        {". ./o", 0},      // no run, no walk
        {". b/o", 0},
    };
    for (const auto& [row, weight] : cases) {
        Board board({row});
        EXPECT_EQ(board.finder.GetPossibleFloorMatch(board.Cell(0, 0), ElementColor::Red, D::Right, "oil"), weight)
            << row;
        EXPECT_EQ(board.finder.GetPossibleSingleDirectionMatch(board.Cell(0, 0), ElementColor::Red, D::Right,
                                                               MatchFinder::OilFloor),
                  weight)
            << row;
    }
    Board spread({". r/s r ./s"});
    EXPECT_EQ(spread.finder.GetPossibleFloorMatch(spread.Cell(0, 0), ElementColor::Red, D::Right, "spread"), 24);
    EXPECT_EQ(spread.finder.GetPossibleFloorMatch(spread.Cell(0, 0), ElementColor::Red, D::Right, "sand"), 4);
    EXPECT_EQ(spread.finder.GetPossibleFloorMatch(nullptr, ElementColor::Red, D::Right, "spread"), 0);
}

TEST(MatchFinder, ColourAndFloorTestsOfOneCell) {
    const TextBoard board({"r R1:r X:r R1:D:r r? b ./o ./s ./p #"});
    const std::pair<int, bool> red[] = {{0, true},  {1, true},  {2, false}, {3, false}, {4, true},
                                        {5, false}, {6, false}, {7, false}, {8, false}};
    for (const auto& [x, expected] : red) {
        EXPECT_EQ(MatchFinder::CheckColorMatch(board.Field->Item(x, 0).get(), ElementColor::Red), expected) << x;
    }
    EXPECT_FALSE(MatchFinder::CheckColorMatch(nullptr, ElementColor::Red));
    EXPECT_TRUE(MatchFinder::CheckFloorMatch(&board.At(6, 0), "oil"));
    EXPECT_FALSE(MatchFinder::CheckFloorMatch(&board.At(6, 0), "spread"));
    EXPECT_TRUE(MatchFinder::CheckFloorMatch(&board.At(7, 0), "spread"));
    EXPECT_FALSE(MatchFinder::CheckFloorMatch(&board.At(8, 0), "oil"));
    EXPECT_FALSE(MatchFinder::CheckFloorMatch(&board.At(8, 0), "pad"));
    EXPECT_FALSE(MatchFinder::CheckFloorMatch(&board.At(0, 0), "oil"));
    EXPECT_FALSE(MatchFinder::CheckFloorMatch(nullptr, "oil"));
}

TEST(MatchFinder, FutureMatchesCountTheSideNeighboursOfTheColour) {
    const std::pair<Texts, int> cases[] = {
        {{". r .", "r . r", ". r ."}, 4},
        {{"r r r", "b . r", ". # ."}, 2},
        {{"r . r", ". . .", "r . r"}, 0},  // corners do not count
        {{". R1:r .", "X:r . ."}, 1},
    };
    for (const auto& [rows, count] : cases) {
        Board board(rows);
        const int height = static_cast<int>(rows.size());
        EXPECT_EQ(board.finder.GetFutureMatches(board.Cell(1, height - 2), ElementColor::Red), count) << rows[0];
    }
}

}  // namespace
}  // namespace Tidewell::Game
