#pragma once
// A pad floor tile on the top-left cell of its 2 x 2 area; hits do not remove it, the pad check frees it.
#include "board/Elements/Base/BaseFloor.h"

namespace Tidewell::Game {

class Pad : public BaseFloor {
public:
    std::shared_ptr<IFloor> Clone() const override;
};

}  // namespace Tidewell::Game
