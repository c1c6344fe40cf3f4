#pragma once
// An oil floor tile: it goes with the piece above it when a chip beside it or a booster removes that piece.
#include "board/Elements/Base/BaseFloor.h"

namespace Tidewell::Game {

class Oil : public BaseFloor {
public:
    bool Removable() const override { return true; }
    bool RemoveOnRemoveOver() const override { return true; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IFloor> Clone() const override;
};

}  // namespace Tidewell::Game
