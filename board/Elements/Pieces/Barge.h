#pragma once
// A barge that falls with the pieces and leaves the board over its edge.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Barge : public BaseElement {
public:
    explicit Barge(ElementDirection direction) : BaseElement(direction) {}

    bool Turns() const override { return true; }
    bool Removable() const override { return true; }
    bool Falling() const override { return true; }
    // Leaves only over the board's edge or when forced.
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
