/*
 * Tests how pads and strips, the two kinds of floor with goals, are freed on boards written as
 * text. Each test builds a recording board, fires a check signal and then compares the recorded
 * points, freed pads and goal updates, the goal counters and the closed cells. The first text row
 * is the top one and has the highest y, while the last row is y = 0. Freeing a pad closes the four
 * cells of its area, whereas freeing a strip closes only its anchor, and a second check frees
 * neither again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Tasks/FreeFloorStripsTask.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "tests/board/MotionFixture.h"

namespace Tidewell::Game::Testing {
namespace {

using Cells = std::vector<Render::Vector2Int>;
constexpr int PadPoints = BoardMotion::PadPoints;

// A board with the goals of both floor kinds, whose updates are recorded.
struct FloorBoard : BoardMotion {
    // The member initialisers below run before this body, so both tasks exist when the game
    // receives them. The callbacks capture this, so the object must stay at the address where it
    // was built.
    explicit FloorBoard(const std::vector<std::string>& rows) : BoardMotion(rows) {
        game->Tasks = {tiles, strips};
        connection = Signal<TaskUpdateSignal>().Subscribe(
            [this](const std::shared_ptr<ITask>& task) { updates.push_back(task); });
        freed = Signal<FreePadSignal>().Subscribe([this](const std::shared_ptr<IFloor>& pad) { pads.push_back(pad); });
    }

    // The tests read the results right after this call, with no settling in between, so they rely
    // on the signal's handlers having run by the time Fire returns.
    void CheckPads() { Signal<CheckPadsSignal>().Fire(); }
    void CheckStrips() { Signal<CheckStripsSignal>().Fire(); }
    Cells Closed() const {
        Cells closed;
        // Cells are collected in field order, which the expectations depend on: bottom row first,
        // then left to right. Null slots are passed over.
        for (const auto& slot : *game->Field)
            if (slot && slot->Closed) closed.push_back(slot->Position);
        return closed;
    }

    std::shared_ptr<FreeFloorTilesTask> tiles = std::make_shared<FreeFloorTilesTask>(5);
    std::shared_ptr<FreeFloorStripsTask> strips = std::make_shared<FreeFloorStripsTask>(5);
    std::vector<std::shared_ptr<ITask>> updates;
    std::vector<std::shared_ptr<IFloor>> pads;
    // Declared last and so destroyed first, before the vectors that their callbacks append to.
    Engine::Connection connection, freed;
};

// A pad covers its own cell, the one to its right and the two below them. With three rows, a pad
// at (0, 2) needs (0, 1), (1, 1), (0, 2) and (1, 2) to exist, to be open and to hold no chip,
// except one already being removed.
TEST(Pads, APadIsFreedWhenItsFourCellsAreClear) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        std::function<void(FloorBoard&)> prepare;
        bool freed;
    };
    const Case cases[] = {
        {"four empty cells", {"./p . .", ". . .", ". . ."}, nullptr, true},
        {"one cell holds a chip being removed",
         {"./p . .", "r . .", ". . ."},
         [](FloorBoard& b) { b.board->Element(0, 1)->Remove(); },
         true},
        {"one cell holds a chip", {"./p . .", ". r .", ". . ."}, nullptr, false},
        {"one cell closed before the check", {"./p !. .", ". . .", ". . ."}, nullptr, false},
        {"the area runs off the board", {". . ./p", ". . .", ". . ."}, nullptr, false},
        {"the area has a hole", {"./p .", "# ."}, nullptr, false},
        {"a cell outside the area holds a chip", {"./p . r", ". . r", "r r r"}, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FloorBoard b(c.board);
        if (c.prepare) c.prepare(b);
        const int height = static_cast<int>(c.board.size());
        // Every case that frees a pad has it in the top left corner, so this slot is its anchor.
        // In the case with the pad at (2, 2) this is a different cell, but the branch for unfreed
        // pads does not use it.
        const auto anchor = b.board->Field->Item(0, height - 1);
        const auto padFloor = anchor ? anchor->Floor : nullptr;
        // One case starts with a closed cell, so a failed check is compared with this snapshot and
        // not with an empty list.
        const auto closedBefore = b.Closed();
        b.CheckPads();
        if (!c.freed) {
            EXPECT_TRUE(b.points.empty());
            EXPECT_TRUE(b.pads.empty());
            EXPECT_EQ(b.tiles->CurrentAmount(), 0);
            EXPECT_EQ(b.Closed(), closedBefore);
            continue;
        }
        const Render::Vector2Int top{0, height - 1};
        EXPECT_EQ(b.points, (std::vector<Points>{{PadPoints, top, std::nullopt}}));
        // Shared pointers compare by address, so the signal must carry the very floor object that
        // lies in the anchor cell.
        EXPECT_EQ(b.pads, (std::vector<std::shared_ptr<IFloor>>{padFloor}));
        EXPECT_EQ(b.tiles->CurrentAmount(), 1);
        EXPECT_EQ(b.updates, (std::vector<std::shared_ptr<ITask>>{b.tiles}));
        EXPECT_EQ(b.strips->CurrentAmount(), 0);
        EXPECT_EQ(b.Closed(), (Cells{{0, height - 2}, {1, height - 2}, {0, height - 1}, {1, height - 1}}));
        EXPECT_EQ(anchor->Floor, padFloor) << "the tile stays in its cell";
        b.CheckPads();
        EXPECT_EQ(b.tiles->CurrentAmount(), 1) << "a freed pad is never freed again";
    }
}

TEST(Pads, TwoPadsFreedInOneCheckEachScoreAndEachCountOnce) {
    FloorBoard b({"./p . ./p .", ". . . ."});
    b.CheckPads();
    // Vector comparison also fixes the order: the left pad at (0, 1) scores before the right one
    // at (2, 1).
    EXPECT_EQ(b.points, (std::vector<Points>{{PadPoints, {0, 1}, std::nullopt}, {PadPoints, {2, 1}, std::nullopt}}));
    EXPECT_EQ(b.tiles->CurrentAmount(), 2);
    EXPECT_EQ(b.updates.size(), 2u);
}

TEST(Pads, PiecesNoLongerFallIntoAFreedPadsCells) {
    FloorBoard b({"r b .", "./p . .", ". . ."});
    b.CheckPads();
    // The fall has to come after the check, since it is the closing of (0, 0), (1, 0), (0, 1) and
    // (1, 1) that keeps r and b in the top row.
    b.Fall();
    b.Settle();
    EXPECT_EQ(b.Pieces(), (std::vector<std::string>{"r b .", ". . .", ". . ."}));
}

// Strips on a 6 x 7 board, a chip wherever a test puts one.
FloorBoard StripBoard(Render::Vector2Int anchor, const std::string& strip, const Cells& chips) {
    std::vector<std::vector<std::string>> cells(7, std::vector<std::string>(6, "."));
    // Turns board coordinates into text rows: (4, 6) is column 4 of row 0, and (1, 0) is column 1
    // of row 6.
    auto at = [&](Render::Vector2Int cell) -> std::string& { return cells[6 - cell.y][cell.x]; };
    // Chips go in before the strip, because this assignment replaces the whole token. A chip on
    // the anchor then becomes "r/t3>", while an empty anchor becomes "./t3>".
    for (const auto& chip : chips) at(chip) = "r";
    at(anchor) += "/" + strip;
    std::vector<std::string> rows;
    for (const auto& row : cells) {
        std::string text;
        for (const auto& cell : row) text += cell + " ";
        rows.push_back(text);
    }
    // Returning the temporary builds the board directly in the caller's variable. A move or copy
    // would leave the subscribed callbacks pointing at the old object.
    return FloorBoard(rows);
}

// In "t3v2" the 3 is the lane's length, counted from the anchor, and the 2 is the number of lanes.
// From (4, 6) that covers y = 6, 5 and 4 in columns 4 and 5, so chips at y = 3 do not matter but
// one at (5, 4) does.
TEST(Strips, AStripIsFreedWhenEveryCellOfItsLanesIsClear) {
    struct Case {
        const char* what;
        Render::Vector2Int anchor;
        const char* strip;
        Cells chips;
        bool freed;
    };
    const Case cases[] = {
        {"three cells to the right, the fourth not looked at", {2, 5}, "t3>", {{5, 5}}, true},
        {"the last of them holding a chip", {2, 5}, "t3>", {{4, 5}}, false},
        {"the anchor holding a chip", {2, 5}, "t3>", {{2, 5}}, false},
        {"two lanes down from (4, 6): x = 4 and 5", {4, 6}, "t3v2", {{4, 3}, {5, 3}, {3, 5}}, true},
        {"the second lane's last cell holding a chip", {4, 6}, "t3v2", {{5, 4}}, false},
        {"one lane down: the cells beside it do not count", {4, 6}, "t3v", {{5, 4}}, true},
        {"two lanes up from (1, 0): x = 1 and 0", {1, 0}, "t2^2", {{2, 0}}, true},
        {"two lanes up, the second lane blocked", {1, 0}, "t2^2", {{0, 1}}, false},
        {"running off the board", {4, 5}, "t3>", {}, false},
        {"two lanes whose second lane would lie off the board", {5, 6}, "t2v2", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = StripBoard(c.anchor, c.strip, c.chips);
        b.CheckStrips();
        if (!c.freed) {
            EXPECT_TRUE(b.points.empty());
            EXPECT_EQ(b.strips->CurrentAmount(), 0);
            EXPECT_TRUE(b.Closed().empty());
            continue;
        }
        EXPECT_EQ(b.points, (std::vector<Points>{{PadPoints, c.anchor, std::nullopt}}))
            << "strips score a pad's points";
        EXPECT_EQ(b.strips->CurrentAmount(), 1);
        EXPECT_EQ(b.updates, (std::vector<std::shared_ptr<ITask>>{b.strips}));
        EXPECT_EQ(b.tiles->CurrentAmount(), 0);
        EXPECT_EQ(b.Closed(), (Cells{c.anchor})) << "only the anchor closes";
        EXPECT_TRUE(b.pads.empty()) << "a strip's view has no signal of its own";
        b.CheckStrips();
        EXPECT_EQ(b.strips->CurrentAmount(), 1) << "a freed strip is never freed again";
    }
}

TEST(Strips, TheSecondLaneStartsBesideTheAnchor) {
    const TextBoard board({". . .", ". . .", ". . ."});
    const Slot& centre = board.At(1, 1);
    using D = ElementDirection;
    // Seen from the anchor, the second lane lies to the right for Down, above for Left, to the
    // left for Up and below for Right.
    const std::pair<D, Render::Vector2Int> cases[] = {
        {D::Down, {2, 1}}, {D::Left, {1, 2}}, {D::Up, {0, 1}}, {D::Right, {1, 0}}};
    for (const auto& [direction, second] : cases)
        EXPECT_EQ(CheckStripsCommand::PickSecondSlot(centre, direction)->Position, second);
    EXPECT_EQ(CheckStripsCommand::PickSecondSlot(centre, D::None), nullptr);
}

}  // namespace
}  // namespace Tidewell::Game::Testing
