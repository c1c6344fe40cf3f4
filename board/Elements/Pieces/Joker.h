#pragma once
// The joker booster: it clears the pieces of one colour. A hint copy of the booster
// tutorials is a preview, not a real booster; a copy is always real.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Joker : public BaseElement {
public:
    Joker(ElementDirection direction, bool hint) : BaseElement(direction), Hint(hint) {}

    bool Hint = false;

    bool IsBooster() const override { return true; }
    bool Turns() const override { return true; }
    bool Removable() const override { return true; }
    bool IsReact(const std::shared_ptr<IElement>& /*element*/) const override { return true; }
    bool Explosive() const override { return true; }
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
