#pragma once
// The bomb booster: it blasts its own cell and the next one in its direction. A hint copy of the booster
// tutorials is a preview, not a real booster; a copy is always real.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Bomb : public BaseElement {
public:
    Bomb(ElementDirection direction, bool hint) : BaseElement(direction), Hint(hint) {}

    bool Hint = false;

    bool IsBooster() const override { return true; }
    bool Turns() const override { return true; }
    bool Removable() const override { return true; }
    bool IsReact(const std::shared_ptr<IElement>& /*element*/) const override { return true; }
    bool Explosive() const override { return true; }
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
