#pragma once
// One way out of a board cell: the neighbour a piece may move to and the direction of that step.
#include "board/Elements/Base/ElementDirection.h"
#include "board/Elements/Base/ExitNodeType.h"

#include <memory>

namespace Tidewell::Game {

class Slot;

class ExitNode {
public:
    ExitNode(const std::shared_ptr<Tidewell::Game::Slot>& slot, ExitNodeType type, ElementDirection direction)
        : Slot(slot), Type(type), Direction(direction) {}

    // Neighbours point at each other, so the link does not own its target.
    std::weak_ptr<Tidewell::Game::Slot> Slot;
    ExitNodeType Type = ExitNodeType::Primary;
    ElementDirection Direction = ElementDirection::Down;
};

}  // namespace Tidewell::Game
