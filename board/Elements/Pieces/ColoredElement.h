#pragma once
// A piece of one colour that matches pieces of its colour; hint copies of the booster tutorials carry
// Hint. Only its kinds (the chip) are placed on the board, so it has no copy of its own.
#include "board/Elements/Base/BaseElement.h"
#include "board/Elements/Base/ElementColor.h"

namespace Tidewell::Game {

class ColoredElement : public BaseElement {
public:
    ColoredElement(ElementDirection direction, bool hint) : ColoredElement(direction, ElementColor::Purple, hint) {}
    ColoredElement(ElementDirection direction, ElementColor color, bool hint)
        : BaseElement(direction), Color(color), Hint(hint) {}

    ElementColor Color = ElementColor::Purple;
    bool Hint = false;

    bool Turns() const override { return true; }
    bool AnimatedReveal() const override { return true; }
    bool Removable() const override { return true; }
    bool Matching() const override { return true; }
    // A decorated piece matches by what it wraps; hint pieces match nothing, whatever this piece is.
    bool IsMatch(const std::shared_ptr<IElement>& element) const override;
};

}  // namespace Tidewell::Game
