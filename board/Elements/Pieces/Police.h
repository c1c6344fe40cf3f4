#pragma once
// The police booster: it runs along its direction and does not fall. A hint copy of the booster
// tutorials is a preview, not a real booster; a copy is always real.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Police : public BaseElement {
public:
    Police(ElementDirection direction, bool hint) : BaseElement(direction), Hint(hint) {}

    bool Hint = false;

    bool IsBooster() const override { return true; }
    bool Turns() const override { return true; }
    bool Removable() const override { return true; }
    bool IsReact(const std::shared_ptr<IElement>& /*element*/) const override { return true; }
    bool Explosive() const override { return true; }
    bool Falling() const override { return false; }
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
