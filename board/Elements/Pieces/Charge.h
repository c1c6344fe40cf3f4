#pragma once
// A charge: at level 1 it stands still until a chip removed beside it arms it; at level 2 it falls in its
// direction and leaves over the board's edge.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Charge : public BaseElement {
public:
    explicit Charge(ElementDirection direction) : Charge(direction, 1) {}
    Charge(ElementDirection direction, int level) : BaseElement(direction), Level(level) {}

    int Level = 1;

    bool Turns() const override { return true; }
    bool AnimatedReveal() const override { return true; }
    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return Level == 1; }
    bool Falling() const override { return Level > 1; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& options) override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
