#pragma once
// A strip floor that reaches over Level cells in its Direction, Size lanes wide (1 or 2); StripDummy tiles
// lie in its other cells. Hits do not remove it; the strip check frees it.
#include "board/Elements/Base/BaseFloor.h"
#include "board/Elements/Base/ElementDirection.h"

namespace Tidewell::Game {

class Strip : public BaseFloor {
public:
    Strip(int level, int size, ElementDirection direction) : Direction(direction), Level(level), Size(size) {}

    ElementDirection Direction = ElementDirection::Down;
    int Level = 0;
    int Size = 0;

    std::shared_ptr<IFloor> Clone() const override;
};

}  // namespace Tidewell::Game
