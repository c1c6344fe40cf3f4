#pragma once
// A piece of one colour; hint copies of the booster tutorials carry Hint. Only its data so far: its
// answers come with the board's pieces.
#include "board/Elements/BaseElement.h"
#include "board/Elements/ElementColor.h"

namespace Tidewell::Game {

class ColoredElement : public BaseElement {
public:
    ColoredElement(ElementDirection direction, bool hint) : ColoredElement(direction, ElementColor::Purple, hint) {}
    ColoredElement(ElementDirection direction, ElementColor color, bool hint)
        : BaseElement(direction), Color(color), Hint(hint) {}

    ElementColor Color = ElementColor::Purple;
    bool Hint = false;
};

}  // namespace Tidewell::Game
