#pragma once
// A satellite that coloured side hits bring down to level 1, where only the satellites' clearing removes it.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Satellite : public BaseElement {
public:
    explicit Satellite(int level) : Level(level) {}

    int Level = 0;

    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return Level > 1; }
    bool Falling() const override { return false; }
    bool Moving() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& options) override;
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
