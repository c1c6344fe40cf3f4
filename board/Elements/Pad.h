#pragma once
// A pad floor tile; the floor goals count them. It keeps the floor defaults.
#include "board/Elements/BaseFloor.h"

namespace Tidewell::Game {

class Pad : public BaseFloor {};

}  // namespace Tidewell::Game
