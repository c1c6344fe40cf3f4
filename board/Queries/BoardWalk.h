#pragma once
// The board walks the queries share: a direction as a grid step, and the cell at a position of the matrix.
#include "board/Elements/Base/ElementDirection.h"
#include "board/Slot.h"
#include "platform/render/Vector2Int.h"

#include <memory>

namespace Tidewell::Game::BoardWalk {

// Down (0, -1), Left (-1, 0), Up (0, 1), Right (1, 0); None stays in place.
inline Render::Vector2Int Step(ElementDirection direction) {
    switch (direction) {
        case ElementDirection::Down:
            return {0, -1};
        case ElementDirection::Left:
            return {-1, 0};
        case ElementDirection::Up:
            return {0, 1};
        case ElementDirection::Right:
            return {1, 0};
        case ElementDirection::None:
            break;
    }
    return {};
}

inline bool Inside(const SlotMatrix& field, Render::Vector2Int position) {
    const auto size = field.Size();
    return position.x >= 0 && position.y >= 0 && position.x < size.x && position.y < size.y;
}

// None outside the board and in a hole.
inline const std::shared_ptr<Slot>* CellAt(const SlotMatrix& field, Render::Vector2Int position) {
    if (!Inside(field, position)) return nullptr;
    const auto& cell = field.Item(position);
    return cell ? &cell : nullptr;
}

// The neighbour one step away, as Slot::GetRelative(direction) answers it, without copying handles.
inline const Slot* Neighbour(const SlotMatrix& field, const Slot* slot, ElementDirection direction) {
    if (!slot || direction == ElementDirection::None) return nullptr;
    const auto* cell = CellAt(field, slot->Position + Step(direction));
    return cell ? cell->get() : nullptr;
}

}  // namespace Tidewell::Game::BoardWalk
