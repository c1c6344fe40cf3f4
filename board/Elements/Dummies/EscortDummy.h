#pragma once
// A car of an escort train, following its head along the route cells.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class EscortDummy : public BaseElement {
public:
    explicit EscortDummy(ElementDirection direction) : EscortDummy(direction, 0) {}
    EscortDummy(ElementDirection direction, int level) : BaseElement(direction), Level(level) {}

    int Level = 0;

    bool Removable() const override { return true; }
    bool Falling() const override { return true; }
    // Leaves only over the board's edge or when forced.
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
