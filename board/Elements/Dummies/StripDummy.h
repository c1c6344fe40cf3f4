#pragma once
// A cell of a strip floor after the strip's own cell.
#include "board/Elements/Base/BaseFloor.h"

namespace Tidewell::Game {

class StripDummy : public BaseFloor {
public:
    std::shared_ptr<IFloor> Clone() const override;
};

}  // namespace Tidewell::Game
