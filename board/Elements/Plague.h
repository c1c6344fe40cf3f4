#pragma once
// The storm piece that spreads over empty cells. Only its data so far: its answers come with the board's pieces.
#include "board/Elements/BaseElement.h"

#include <memory>

namespace Tidewell::Game {

class Plague : public BaseElement {
public:
    std::shared_ptr<IElement> Element;  // unused
};

}  // namespace Tidewell::Game
