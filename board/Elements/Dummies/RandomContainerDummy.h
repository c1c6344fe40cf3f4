#pragma once
// One of the three filler cells of a RandomContainer (right, below and below-right of the core).
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class RandomContainerDummy : public BaseElement {
public:
    RandomContainerDummy() = default;

    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return true; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    // A filler stays in place until the container vanishes.
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& options) override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
