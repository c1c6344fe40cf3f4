/*
 * Finds a cell's neighbours through the board's matrix and keeps cells and their pieces pointing
 * at each other. Relative lookups end in one bounds-checked read, so the board's edge, a hole in
 * the matrix and a matrix that is gone all come back as null. The side and exit lists are
 * snapshots built from those lookups, so they go stale when the cells around, or their Closed and
 * Ghost flags, change.
 */
#include "board/Slot.h"
#include "board/Queries/BoardWalk.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Tidewell::Game {

namespace {

using BoardWalk::Step;

std::shared_ptr<Slot> CellAt(const SlotMatrix& field, Render::Vector2Int position) {
    const auto size = field.Size();
    if (position.x < 0 || position.y < 0 || position.x >= size.x || position.y >= size.y) return nullptr;
    return field.Item(position);
}

// A node whose cell is a ghost sorts after one whose cell is not; all else compares equal.
bool GhostAfterOpen(const ExitNode& first, const ExitNode& second) {
    // Nodes hold their cells weakly; one whose cell is gone compares equal to the rest and keeps
    // no special place.
    const auto firstSlot = first.Slot.lock();
    const auto secondSlot = second.Slot.lock();
    return firstSlot && firstSlot->Ghost && secondSlot && !secondSlot->Ghost;
}

}  // namespace

std::shared_ptr<Slot> Slot::GetRelative(Render::Vector2Int delta) const {
    const auto field = Field.lock();
    if (!field) return nullptr;
    return CellAt(*field, Position + delta);
}

std::shared_ptr<Slot> Slot::GetRelative(ElementDirection direction) const {
    if (direction == ElementDirection::None) return nullptr;
    return GetRelative(Step(direction));
}

std::shared_ptr<Slot> Slot::GetGhostSlot() const {
    switch (EmitDirection) {
        case ElementDirection::Down:
            return Top();
        case ElementDirection::Left:
            return Right();
        case ElementDirection::Up:
            return Bottom();
        case ElementDirection::Right:
            return Left();
        case ElementDirection::None:
            break;
    }
    return nullptr;
}

std::shared_ptr<Slot> Slot::GetNearest(Render::Vector2Int direction, bool ignoreWater) const {
    const auto field = Field.lock();
    if (!field || direction == Render::Vector2Int{}) return nullptr;
    const auto size = field->Size();
    // A hole in the matrix is stepped over as well: from (3, 5) in steps of (0, -1), with no cell
    // at (3, 4), the answer is (3, 3).
    for (auto position = Position + direction;
         position.x >= 0 && position.y >= 0 && position.x < size.x && position.y < size.y;
         position = position + direction) {
        auto cell = field->Item(position);
        if (cell && !(ignoreWater && cell->Water)) return cell;
    }
    return nullptr;
}

// The longer hold wins and times do not add up: asking for 0.2 with 0.3 left keeps 0.3.
void Slot::LockFall(float time) { _fallLockingTime = std::max(time, _fallLockingTime); }

void Slot::TakeLockingTime(float time) {
    if (_fallLockingTime > 0) _fallLockingTime = std::max(0.0F, _fallLockingTime - time);
}

void Slot::SetElement(std::shared_ptr<IElement> element) {
    Element = std::move(element);
    // For a cell that no shared_ptr owns, lock() gives null, and the piece would be handed no
    // cell.
    if (Element) Element->SetSlot(weak_from_this().lock());
}

void Slot::SetFloor(std::shared_ptr<IFloor> floor) {
    Floor = std::move(floor);
    if (Floor) Floor->SetSlot(weak_from_this().lock());
}

void Slot::SwapElement(Slot& other) {
    // Holds this cell's piece while its place is overwritten.
    auto mine = Element;
    SetElement(other.Element);
    other.SetElement(std::move(mine));
}

void Slot::UpdateSideNodes() {
    const std::shared_ptr<Slot> around[] = {Top(),    TopRight(),   Right(), BottomRight(),
                                            Bottom(), BottomLeft(), Left(),  TopLeft()};
    std::vector<std::weak_ptr<Slot>> eight;
    std::vector<std::weak_ptr<Slot>> four;
    for (const auto& cell : around) {
        if (!cell) continue;
        eight.push_back(cell);
        const auto delta = cell->Position - Position;
        // A straight neighbour such as (1, 0) sums to 1 and passes; a diagonal such as (1, 1) sums
        // to 2.
        if (std::abs(delta.x) + std::abs(delta.y) < 2) four.push_back(cell);
    }
    SideEightNodes = std::move(eight);
    SideFourNodes = std::move(four);
}

void Slot::UpdateExitNodes() {
    ExitNodes.clear();
    // Neighbours drop a closed cell from their lists too, so a change of Closed concerns both
    // sides.
    if (Closed) return;
    for (const auto direction :
         {ElementDirection::Down, ElementDirection::Left, ElementDirection::Up, ElementDirection::Right}) {
        const auto cell = GetRelative(direction);
        if (cell && !cell->Closed) ExitNodes.emplace_back(cell, ExitNodeType::Primary, direction);
    }
    // Ghosts go last, in the order the board has always used: with three nodes the first and last swap
    // when they differ, so ghost, ghost, open becomes open, second ghost, first ghost.
    auto swapIfAfter = [this](std::size_t first, std::size_t second) {
        if (GhostAfterOpen(ExitNodes[first], ExitNodes[second])) std::swap(ExitNodes[first], ExitNodes[second]);
    };
    if (ExitNodes.size() == 3) {
        swapIfAfter(0, 1);
        swapIfAfter(0, 2);
        swapIfAfter(1, 2);
    } else {
        // The swapped arguments put open cells first, and stability keeps the direction order
        // within each group: ghost, open, ghost, open becomes open, open, ghost, ghost.
        std::stable_sort(ExitNodes.begin(), ExitNodes.end(),
                         [](const ExitNode& a, const ExitNode& b) { return GhostAfterOpen(b, a); });
    }
}

}  // namespace Tidewell::Game
