#pragma once
// A buoy that loses one level per accepted hit; a coloured buoy is worn down only by side hits of its colour.
#include "board/Elements/Base/BaseElement.h"
#include "board/Elements/Base/ElementColor.h"

#include <optional>

namespace Tidewell::Game {

class Buoy : public BaseElement {
public:
    Buoy(int level, std::optional<ElementColor> color) : Level(level), Color(color) {}

    int Level = 0;
    std::optional<ElementColor> Color;  // none for a plain buoy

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
