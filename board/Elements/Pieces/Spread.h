#pragma once
// The floor that spreads over the board; hits do not remove it.
#include "board/Elements/Base/BaseFloor.h"

namespace Tidewell::Game {

class Spread : public BaseFloor {
public:
    std::shared_ptr<IFloor> Clone() const override;
};

}  // namespace Tidewell::Game
