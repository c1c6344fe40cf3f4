#pragma once
// The board piece Bomb: only what the board's rest test needs so far, its direction and whether it is a
// hint copy of the booster tutorials; its answers come with the board's pieces.
#include "board/Elements/BaseElement.h"

namespace Tidewell::Game {

class Bomb : public BaseElement {
public:
    Bomb(ElementDirection direction, bool hint) : BaseElement(direction), Hint(hint) {}

    bool Hint = false;
};

}  // namespace Tidewell::Game
