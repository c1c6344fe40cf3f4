#pragma once
// A turtle that coloured side hits remove; blasts do not reach it, a passing destroyer does.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Turtle : public BaseElement {
public:
    Turtle() = default;

    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return true; }
    bool Falling() const override { return false; }
    bool Moving() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
