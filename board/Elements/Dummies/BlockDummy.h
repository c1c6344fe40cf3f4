#pragma once
// A cell of a barrier block after the block itself; only the block's opening removes it.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class BlockDummy : public BaseElement {
public:
    explicit BlockDummy(ElementDirection direction) : BaseElement(direction) {}

    bool Removable() const override { return true; }
    bool Falling() const override { return false; }
    bool Moving() const override { return false; }
    bool InstantiateNextStateImmediately() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& /*options*/) const override { return false; }
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
