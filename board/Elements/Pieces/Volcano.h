#pragma once
// A volcano that coloured side hits switch between levels 2 and 1; the volcanoes' clearing removes it.
#include "board/Elements/Base/BaseElement.h"

namespace Tidewell::Game {

class Volcano : public BaseElement {
public:
    explicit Volcano(int level) : Level(level) {}

    int Level = 0;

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
