#pragma once
// A strip floor that reaches over Size cells in its Direction. Only its data so far: its answers come with
// the board's pieces.
#include "board/Elements/BaseFloor.h"
#include "board/Elements/ElementDirection.h"

namespace Tidewell::Game {

class Strip : public BaseFloor {
public:
    Strip(int level, int size, ElementDirection direction) : Direction(direction), Level(level), Size(size) {}

    ElementDirection Direction = ElementDirection::Down;
    int Level = 0;
    int Size = 0;
};

}  // namespace Tidewell::Game
