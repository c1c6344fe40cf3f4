#pragma once
// Dirt over a piece: a coloured side hit washes it off and frees the piece; blasts and destroyers take
// both. A sleep-trap cell makes one around a piece that falls into it.
#include "board/Elements/Base/BaseDecorator.h"

namespace Tidewell::Game {

class DirtDecorator : public BaseDecorator {
public:
    DirtDecorator() = default;
    explicit DirtDecorator(bool trap) : Trap(trap) {}

    bool Trap = false;  // made by a sleep-trap cell

    bool AnimatedReveal() const override { return true; }
    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return true; }
    bool Matching() const override { return false; }
    bool Explosive() const override { return false; }
    bool Falling() const override { return true; }
    bool Moving() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& options) override;
    // Wraps the same element and is never a trap.
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
