#pragma once
// The ordinary coloured piece; a marked chip carries a mark that the level collects.
#include "board/Elements/Pieces/ColoredElement.h"

namespace Tidewell::Game {

class Chip : public ColoredElement {
public:
    Chip(ElementDirection direction, bool hint, bool mark) : ColoredElement(direction, hint), Mark(mark) {}
    Chip(ElementDirection direction, ElementColor color, bool hint, bool mark)
        : ColoredElement(direction, color, hint), Mark(mark) {}

    bool Mark = false;

    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
