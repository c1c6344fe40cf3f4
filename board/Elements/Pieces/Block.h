#pragma once
// A barrier block: the block and, in the Level cells after it in its direction, one BlockDummy each. It
// opens once, on the first hit it accepts, and then refuses every hit.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Block : public BaseElement {
public:
    explicit Block(ElementDirection direction) : Block(direction, 0) {}
    Block(ElementDirection direction, int level) : BaseElement(direction), Level(level) {}

    int Level = 0;
    bool Opened = false;

    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return true; }
    bool Falling() const override { return false; }
    bool Moving() const override { return false; }
    bool InstantiateNextStateImmediately() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
