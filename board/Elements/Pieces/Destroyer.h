#pragma once
// A piece that the destroyer step drives across the board, removing what it runs over; it does not fall,
// and as a removal's source it marks a removal made by its passing.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Destroyer : public BaseElement {
public:
    explicit Destroyer(ElementDirection direction) : BaseElement(direction) {}

    bool Turns() const override { return true; }
    bool AnimatedReveal() const override { return true; }
    bool Falling() const override { return false; }
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
