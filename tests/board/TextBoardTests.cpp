/*
 * Tests the text notation for boards in both directions: reading drawn rows into linked cells, and
 * drawing the pieces back as text. The first drawn row has the highest y, so the bottom left cell
 * of a drawing is (0, 0). The constructor updates side and exit lists after placing all cells, so
 * the tests query them straight away. Text that cannot be read has to throw instead of leaving a
 * half-built board.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/board/TextBoard.h"

namespace Tidewell::Game {
namespace {

using Testing::TextBoard;

TEST(TextBoard, RowsAreDrawnTopFirst) {
    // The second row is y = 0: an emitter with no piece, then a water cell with a blue chip on
    // oil.
    const TextBoard board({"r #", "*. ~b/o"});
    EXPECT_EQ(board.Field->Size(), (Render::Vector2Int{2, 2}));
    EXPECT_EQ(board.Get<Chip>(0, 1)->Color, ElementColor::Red);
    EXPECT_EQ(board.Field->Item(1, 1), nullptr);
    EXPECT_TRUE(board.At(0, 0).Emitter);
    EXPECT_EQ(board.Element(0, 0), nullptr);
    EXPECT_TRUE(board.At(1, 0).Water);
    EXPECT_NE(std::dynamic_pointer_cast<Oil>(board.At(1, 0).Floor), nullptr);
    EXPECT_EQ(board.At(1, 0).Floor->GetSlot().get(), &board.At(1, 0));
    EXPECT_EQ(board.Element(1, 0)->GetSlot().get(), &board.At(1, 0));
    EXPECT_EQ(board.At(0, 1).Position, (Render::Vector2Int{0, 1}));
}

TEST(TextBoard, DecoratorsWrapOutermostFirst) {
    const TextBoard board({"R2t:Dt:Xg:J?<"});
    // Get casts the outermost element, so it finds the rope. The inner layers are reached one
    // GetElement at a time, while GetPrimaryElement goes through all of them to the joker.
    const auto rope = board.Get<RopeDecorator>(0, 0);
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->Level, 2);
    EXPECT_TRUE(rope->Trap);
    const auto dirt = std::dynamic_pointer_cast<DirtDecorator>(rope->GetElement());
    ASSERT_NE(dirt, nullptr);
    EXPECT_TRUE(dirt->Trap);
    const auto box = std::dynamic_pointer_cast<BoxDecorator>(dirt->GetElement());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Color, ElementColor::Green);
    const auto joker = std::dynamic_pointer_cast<Joker>(rope->GetPrimaryElement());
    ASSERT_NE(joker, nullptr);
    EXPECT_TRUE(joker->Hint);
    EXPECT_EQ(joker->GetDirection(), ElementDirection::Left);
}

TEST(TextBoard, PiecesReadTheirLevelsColoursAndDirections) {
    // A digit comes before a colour or direction, so U2b is level 2 in blue, and U1 has no colour
    // at all. In ./t3> the dot leaves the cell without a piece and the strip is its floor.
    const TextBoard board({"S3^ U2b U1 Q2> K2< Nrg E4 ./t3>"});
    EXPECT_EQ(board.Get<Shell>(0, 0)->Level, 3);
    EXPECT_EQ(board.Get<Shell>(0, 0)->GetDirection(), ElementDirection::Up);
    EXPECT_EQ(board.Get<Buoy>(1, 0)->Color, ElementColor::Blue);
    EXPECT_EQ(board.Get<Buoy>(2, 0)->Color, std::nullopt);
    EXPECT_EQ(board.Get<Charge>(3, 0)->Level, 2);
    EXPECT_EQ(board.Get<Block>(4, 0)->GetDirection(), ElementDirection::Left);
    EXPECT_EQ(*board.Get<Container>(5, 0)->Colors, (std::vector<ElementColor>{ElementColor::Red, ElementColor::Green}));
    EXPECT_EQ(board.Get<Escort>(6, 0)->Level, 4);
    const auto strip = std::dynamic_pointer_cast<Strip>(board.At(7, 0).Floor);
    EXPECT_EQ(strip->Level, 3);
    EXPECT_EQ(strip->Direction, ElementDirection::Right);
}

TEST(TextBoard, UnreadableCellsAreRefusedByName) {
    // In order: an unknown letter, a missing level, an unknown floor, an unknown decorator, a
    // letter left over after a complete chip, rows of two and one cells, and a level that is no
    // digit.
    for (const std::vector<std::string>& rows :
         std::vector<std::vector<std::string>>{{"q"}, {"S"}, {"r/x"}, {"Q:r"}, {"rr"}, {"r b", "r"}, {"Sx2"}}) {
        EXPECT_THROW(TextBoard{rows}, std::invalid_argument) << rows.front();
    }
    // EXPECT_THROW would not show the message, so the exception is caught by hand. FAIL covers the
    // case where nothing is thrown. K wants a digit and finds z, and the message must quote that
    // cell, not the row.
    try {
        TextBoard({"r Kz"});
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"Kz\""), std::string::npos) << error.what();
    }
}

// The cell's queries, on boards drawn as one would see them.
std::vector<ElementDirection> Exits(const Slot& slot) {
    std::vector<ElementDirection> directions;
    for (const auto& node : slot.ExitNodes) directions.push_back(node.Direction);
    return directions;
}

TEST(TextBoard, ExitNodesOfADrawnBoard) {
    using D = ElementDirection;
    // Cells are split at white space, so the extra blanks only align the columns. The closed cell
    // is (2, 2) and the hole is (2, 0).
    const TextBoard board({
        "@ @  @  @",
        "@ r  !  @",
        "@ .  b  @",
        "@ @  #  @",
    });
    // Beside the ghost ring: ghosts last. Left and Down ghosts, Up open, Right open.
    EXPECT_EQ(Exits(board.At(1, 1)), (std::vector<D>{D::Up, D::Right, D::Down, D::Left}));
    // Below a closed cell and above a hole: Left open, Right ghost.
    EXPECT_EQ(Exits(board.At(2, 1)), (std::vector<D>{D::Left, D::Right}));
    // Down open, Left and Up ghosts, Right closed.
    EXPECT_EQ(Exits(board.At(1, 2)), (std::vector<D>{D::Down, D::Left, D::Up}));
    EXPECT_TRUE(board.At(2, 2).ExitNodes.empty());  // closed
    for (const auto& node : board.At(2, 1).ExitNodes) EXPECT_NE(node.Slot.lock().get(), &board.At(2, 2));
    EXPECT_FALSE(board.At(2, 1).IsTop());  // a closed cell above is still a cell
    EXPECT_EQ(board.At(2, 1).Bottom(), nullptr);
}

TEST(TextBoard, SideNodesOfADrawnBoard) {
    const TextBoard board({"r # .", "b y g", ". r #"});
    const auto positions = [](const std::vector<std::weak_ptr<Slot>>& nodes) {
        std::vector<Render::Vector2Int> result;
        for (const auto& node : nodes) result.push_back(node.lock()->Position);
        return result;
    };
    using V = std::vector<Render::Vector2Int>;
    // Clockwise from the top, with the holes at (1, 2) and (2, 0) skipped, which leaves six of
    // eight. The empty cells (2, 2) and (0, 0) count as neighbours.
    EXPECT_EQ(positions(board.At(1, 1).SideEightNodes), (V{{2, 2}, {2, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(positions(board.At(1, 1).SideFourNodes), (V{{2, 1}, {1, 0}, {0, 1}}));
    EXPECT_EQ(positions(board.At(0, 0).SideFourNodes), (V{{0, 1}, {1, 0}}));
}

TEST(TextBoard, CellMarksOfTheBoardsMotion) {
    using D = ElementDirection;
    const TextBoard board({"*<. @^. +>r &. %. $G", "=^>E1 {3<=v<. *. @. ./t2^2 ./t3"});
    EXPECT_TRUE(board.At(0, 1).Emitter);
    EXPECT_EQ(board.At(0, 1).EmitDirection, D::Left);
    EXPECT_TRUE(board.At(1, 1).Ghost);
    EXPECT_EQ(board.At(1, 1).EmitDirection, D::Up);
    // Both marks may omit the direction, but the defaults differ: None for a ghost, Down for an
    // emitter.
    EXPECT_EQ(board.At(3, 0).EmitDirection, D::None) << "a plain ghost launches nothing";
    EXPECT_EQ(board.At(2, 0).EmitDirection, D::Down);
    EXPECT_TRUE(board.At(2, 1).Turn);
    EXPECT_EQ(board.At(2, 1).TurnDirection, D::Right);
    // The arrow takes only the > of +>r, and the r is still read as a chip.
    EXPECT_NE(board.Get<Chip>(2, 1), nullptr);
    EXPECT_TRUE(board.At(3, 1).TrapLock);
    EXPECT_TRUE(board.At(4, 1).TrapSleep);
    EXPECT_TRUE(board.At(5, 1).Exit);
    EXPECT_NE(board.Get<ArtifactExit>(5, 1), nullptr);
    EXPECT_TRUE(board.At(0, 0).Route);
    EXPECT_EQ(board.At(0, 0).RouteDirections, (std::vector<D>{D::Up, D::Right}));
    EXPECT_NE(board.Get<Escort>(0, 0), nullptr);
    // In {3<=v<. the first < is the launch direction after the count. The = then takes v and < as
    // the route, so the two marks do not disturb each other.
    const Slot& emitter = board.At(1, 0);
    EXPECT_TRUE(emitter.EscortEmitter);
    EXPECT_EQ(emitter.EscortTotal, 3);
    EXPECT_EQ(emitter.EmitDirection, D::Left);
    EXPECT_EQ(emitter.RouteDirections, (std::vector<D>{D::Down, D::Left}));
    // In t2^2 the first 2 is the level and the last one the lanes. Without that final 2, as in t3,
    // the strip has one lane.
    const auto wide = std::dynamic_pointer_cast<Strip>(board.At(4, 0).Floor);
    EXPECT_EQ(wide->Size, 2);
    EXPECT_EQ(wide->Direction, D::Up);
    EXPECT_EQ(std::dynamic_pointer_cast<Strip>(board.At(5, 0).Floor)->Size, 1);
    EXPECT_THROW(TextBoard({"+r"}), std::invalid_argument) << "a turn arrow needs its direction";
    EXPECT_THROW(TextBoard({"=^r"}), std::invalid_argument) << "a route needs both directions";
}

TEST(TextBoard, DrawShowsThePiecesAsTheyAreRead) {
    // Drawing drops levels, so E1 becomes E and R1: becomes R:, and turtle and shell both become
    // x. The drawn text is for comparing and cannot always be read back, since E without a digit
    // is refused.
    const std::vector<std::string> rows = {"r? J> B? P<", "D^ E Y> F", "G W R:b< X:D:g", "# . x x"};
    TextBoard board({"r? J> B? P<", "D^ E1 Y1> F", "G W R1:b< X:D:g", "# . T S1"});
    EXPECT_EQ(Testing::Draw(*board.Field), rows);
}

}  // namespace
}  // namespace Tidewell::Game
