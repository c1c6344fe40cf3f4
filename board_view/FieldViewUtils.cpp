/*
 * Maps cells to board positions and back through BoardGeometry, and works out drag directions and
 * sorting offsets itself, without keeping any state.
 */
#include "board_view/FieldViewUtils.h"

#include "board/BoardGeometry.h"
#include "board/Elements/Base/IElement.h"
#include "board/Elements/Base/IFloor.h"
#include "board/Slot.h"

#include <cmath>

namespace Tidewell::Game {

Render::Vector2 FieldViewUtils::ToWorldCoords(Render::Vector2Int position) {
    return BoardGeometry::ToWorldCoords(position);
}

Render::Vector2Int FieldViewUtils::ToGridCoords(Render::Vector2 position) {
    return BoardGeometry::ToGridCoords(position);
}

FieldViewUtils::DragDirection FieldViewUtils::GetDragDirection(Engine::Vector3 dragVector, float diagonal) {
    const float a = std::abs(dragVector.x), b = std::abs(dragVector.y);
    // Tested first, so a near tie never reaches the sign checks: with diagonal 2, (5, 4) differs
    // by 1 and is Diagonal, while (5, 1) differs by 4 and is Right.
    if (std::abs(a - b) < diagonal) return DragDirection::Diagonal;
    if (a > b) return dragVector.x > 0 ? DragDirection::Right : DragDirection::Left;
    return dragVector.y > 0 ? DragDirection::Up : DragDirection::Down;
}

int FieldViewUtils::Layers::GetLayerOffset(const Slot* slot) {
    if (slot == nullptr) return 0;
    // Cell (3, 2) gives 3 − 20 + 111 = 94, and (3, 1) below it gives 104.
    return slot->Position.x - 10 * slot->Position.y + 111;
}

int FieldViewUtils::Layers::GetLayerOffset(const IElement* element) {
    return element == nullptr ? 0 : GetLayerOffset(element->GetSlot().get());
}

int FieldViewUtils::Layers::GetLayerOffset(const IFloor* floor) {
    return floor == nullptr ? 0 : GetLayerOffset(floor->GetSlot().get());
}

}  // namespace Tidewell::Game
