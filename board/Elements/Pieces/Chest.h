#pragma once
// A treasure chest, open at level 1 and closed at level 2; the chest step switches it every move and the
// chest removal decides what a hit does, so a hit chest stays.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Chest : public BaseElement {
public:
    explicit Chest(int level) : Level(level) {}

    int Level = 0;

    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return true; }
    bool Falling() const override { return false; }
    bool Moving() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& options) override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
