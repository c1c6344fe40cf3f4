/*
 * Puts single cells of small boards through neighbour lookups, exit lists, fall locks and piece
 * handling, and compares the results with coordinates worked out by hand. Rows count from the
 * bottom, so a larger y lies higher. Side and exit lists are stored on the cell and filled by
 * update calls, so the tests set Ghost and Closed before they update. The links are weak, so a
 * test keeps its board alive while it reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/Elements/Base/BaseElement.h"
#include "board/Elements/Base/BaseFloor.h"
#include "board/Slot.h"
#include "tests/board/BoardFixture.h"

namespace Tidewell::Game {
namespace {

using Render::Vector2Int;
using Testing::MakeBoard;

// Keeps the order of the list. A link is dereferenced without a null check, so the board must
// still exist.
std::vector<Vector2Int> Positions(const std::vector<std::weak_ptr<Slot>>& nodes) {
    std::vector<Vector2Int> positions;
    for (const auto& node : nodes) positions.push_back(node.lock()->Position);
    return positions;
}

std::vector<ElementDirection> Directions(const Slot& slot) {
    std::vector<ElementDirection> directions;
    for (const auto& node : slot.ExitNodes) directions.push_back(node.Direction);
    return directions;
}

TEST(Slot, NeighboursStopAtTheEdgesAndHoles) {
    // The third argument lists the holes, here the middle of the top row. From the bottom right
    // corner (2, 0) a step right leaves the board at x = 3.
    const auto field = MakeBoard(3, 3, {{1, 2}});
    const auto& corner = field->Item(2, 0);
    EXPECT_EQ(corner->TopRight(), nullptr);
    EXPECT_EQ(corner->Right(), nullptr);
    EXPECT_EQ(corner->Top(), field->Item(2, 1));
    EXPECT_EQ(corner->GetRelative(ElementDirection::Left), field->Item(1, 0));
    EXPECT_EQ(corner->GetRelative(ElementDirection::None), nullptr);

    EXPECT_TRUE(field->Item(0, 2)->IsTop());
    EXPECT_TRUE(field->Item(1, 1)->IsTop());  // below the hole
    EXPECT_FALSE(field->Item(0, 1)->IsTop());
}

TEST(Slot, GhostSlotLiesBehindTheEmitter) {
    const auto field = MakeBoard(3, 3);
    auto& middle = *field->Item(1, 1);
    // The ghost lies opposite to the launch: launching down from (1, 1) puts it above, at (1, 2).
    const std::pair<ElementDirection, Vector2Int> cases[] = {{ElementDirection::Down, {1, 2}},
                                                             {ElementDirection::Left, {2, 1}},
                                                             {ElementDirection::Up, {1, 0}},
                                                             {ElementDirection::Right, {0, 1}}};
    for (const auto& [direction, behind] : cases) {
        middle.EmitDirection = direction;
        EXPECT_EQ(middle.GetGhostSlot(), field->Item(behind)) << static_cast<int>(direction);
    }
    middle.EmitDirection = ElementDirection::None;
    EXPECT_EQ(middle.GetGhostSlot(), nullptr);
}

TEST(Slot, NearestStepsOverWaterOnlyWhenAsked) {
    // The column has a hole at y = 0 and water at 3 and 2. Going down from y = 4, stepping over
    // water ends at 1, while not doing so stops at 3.
    const auto field = MakeBoard(1, 5, {{0, 0}});
    field->Item(0, 3)->Water = true;
    field->Item(0, 2)->Water = true;
    const auto& top = field->Item(0, 4);
    EXPECT_EQ(top->GetNearest({0, -1}, true), field->Item(0, 1));
    EXPECT_EQ(top->GetNearest({0, -1}, false), field->Item(0, 3));
    EXPECT_EQ(field->Item(0, 1)->GetNearest({0, -1}, false), nullptr);  // only a hole, then the edge
    EXPECT_EQ(top->GetNearest({0, 0}, false), nullptr);
}

TEST(Slot, CornerSideNodes) {
    const auto field = MakeBoard(3, 3);
    auto& corner = *field->Item(0, 0);
    corner.UpdateSideNodes();
    // Clockwise from the top. Sides beyond the edge are left out rather than stored as null links,
    // which Positions could not read.
    EXPECT_EQ(Positions(corner.SideEightNodes), (std::vector<Vector2Int>{{0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(Positions(corner.SideFourNodes), (std::vector<Vector2Int>{{0, 1}, {1, 0}}));
}

TEST(Slot, FallLocksByTimeAndByHolder) {
    Slot slot;
    // The shorter lock must not replace the longer one: with only 0.1 left, taking 0.2 would
    // already free the cell.
    slot.LockFall(0.3F);
    slot.LockFall(0.1F);
    EXPECT_TRUE(slot.LockedForFall());
    slot.TakeLockingTime(0.2F);
    EXPECT_TRUE(slot.LockedForFall());
    slot.TakeLockingTime(0.5F);
    EXPECT_FALSE(slot.LockedForFall());

    // A lock without a time belongs to a holder. Taking 1 uses up the timed 0.1, but the cell
    // stays locked until ReleaseFall.
    slot.LockFall();
    slot.LockFall(0.1F);
    slot.TakeLockingTime(1);
    EXPECT_TRUE(slot.LockedForFall());
    slot.ReleaseFall();
    EXPECT_FALSE(slot.LockedForFall());

    slot.Lock();
    EXPECT_TRUE(slot.Locked());
    slot.Release();
    EXPECT_FALSE(slot.Locked());
}

TEST(Slot, ExitNodesListOpenSidesDownLeftUpRight) {
    const auto field = MakeBoard(3, 3);
    Testing::UpdateNodes(*field);
    const auto& middle = *field->Item(1, 1);
    EXPECT_EQ(Directions(middle), (std::vector<ElementDirection>{ElementDirection::Down, ElementDirection::Left,
                                                                 ElementDirection::Up, ElementDirection::Right}));
    EXPECT_EQ(middle.ExitNodes[0].Slot.lock(), field->Item(1, 0));
    EXPECT_EQ(middle.ExitNodes[0].Type, ExitNodeType::Primary);
}

TEST(Slot, ClosedCellsAreNoExits) {
    const auto field = MakeBoard(3, 3);
    field->Item(1, 1)->Closed = true;
    Testing::UpdateNodes(*field);
    EXPECT_TRUE(field->Item(1, 1)->ExitNodes.empty());
    for (const auto& slot : *field) {
        for (const auto& node : slot->ExitNodes) EXPECT_NE(node.Slot.lock(), field->Item(1, 1));
    }
    // Below (1, 0) is the edge and above it the closed cell, so two sides remain.
    EXPECT_EQ(Directions(*field->Item(1, 0)),
              (std::vector<ElementDirection>{ElementDirection::Left, ElementDirection::Right}));
}

TEST(Slot, GhostExitNodesComeLast) {
    struct Case {
        std::vector<Vector2Int> ghosts;
        std::vector<Vector2Int> closed;
        std::vector<ElementDirection> expected;
    };
    using D = ElementDirection;
    // Without ghosts the order is Down, Left, Up, Right. A single ghost below moves to the end and
    // the others close up. Two ghosts among four nodes keep their order, Down before Right, but
    // ghost, ghost, open swaps its ends and gives Up, Left, Down.
    const Case cases[] = {
        // Three nodes: ghost, ghost, open becomes open, second ghost, first ghost.
        {{{1, 0}, {0, 1}}, {{2, 1}}, {D::Up, D::Left, D::Down}},
        {{{1, 0}}, {{2, 1}}, {D::Left, D::Up, D::Down}},
        {{{1, 0}}, {{2, 1}, {0, 1}}, {D::Up, D::Down}},
        {{{1, 0}}, {}, {D::Left, D::Up, D::Right, D::Down}},
        {{{1, 0}, {2, 1}}, {}, {D::Left, D::Up, D::Down, D::Right}},
    };
    for (const auto& c : cases) {
        const auto field = MakeBoard(3, 3);
        for (const auto& p : c.ghosts) field->Item(p)->Ghost = true;
        for (const auto& p : c.closed) field->Item(p)->Closed = true;
        field->Item(1, 1)->UpdateExitNodes();
        EXPECT_EQ(Directions(*field->Item(1, 1)), c.expected);
    }
}

TEST(Slot, PiecesPointBackToTheirCell) {
    const auto field = MakeBoard(2, 1);
    auto& left = *field->Item(0, 0);
    auto& right = *field->Item(1, 0);
    auto first = std::make_shared<BaseElement>(ElementDirection::Down);
    auto second = std::make_shared<BaseElement>(ElementDirection::Down);
    left.SetElement(first);
    right.SetElement(second);
    // The swap has to rewrite both back links, otherwise a piece would still name the cell it
    // left.
    left.SwapElement(right);
    EXPECT_EQ(left.Element, second);
    EXPECT_EQ(second->GetSlot(), field->Item(0, 0));
    EXPECT_EQ(first->GetSlot(), field->Item(1, 0));

    left.SetElement(nullptr);
    EXPECT_EQ(second->GetSlot(), field->Item(0, 0));  // setting none leaves the old piece alone

    auto floor = std::make_shared<BaseFloor>();
    right.SetFloor(floor);
    EXPECT_EQ(floor->GetSlot(), field->Item(1, 0));
    EXPECT_FALSE(right.IsEmpty());
    EXPECT_TRUE(left.IsEmpty());
}

TEST(Slot, BoardEndsEvenThoughCellsKnowEachOther) {
    std::weak_ptr<Slot> cell;
    {
        const auto field = MakeBoard(2, 2);
        // Link the cells before the field goes: if these links owned their targets, neighbours
        // would keep each other alive.
        Testing::UpdateNodes(*field);
        cell = field->Item(0, 0);
    }
    EXPECT_TRUE(cell.expired());
}

}  // namespace
}  // namespace Tidewell::Game
