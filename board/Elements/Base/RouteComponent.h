#pragma once
// One cell of the escort route overlay: where the route comes in, where it goes out, and whether it ends here.
#include "board/Elements/Base/ElementDirection.h"

namespace Tidewell::Game {

class RouteComponent {
public:
    ElementDirection DirectionIn = ElementDirection::None;
    ElementDirection DirectionOut = ElementDirection::None;
    bool EndPoint = false;
};

}  // namespace Tidewell::Game
