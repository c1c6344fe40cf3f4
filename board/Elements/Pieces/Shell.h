#pragma once
// A shell that loses one level per coloured side hit; a passing destroyer takes it whole.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Shell : public BaseElement {
public:
    explicit Shell(ElementDirection direction) : Shell(direction, 0) {}
    Shell(ElementDirection direction, int level) : BaseElement(direction), Level(level) {}

    int Level = 0;

    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return true; }
    bool Falling() const override { return false; }
    bool Moving() const override { return false; }
    bool InstantiateNextStateImmediately() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& options) override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
