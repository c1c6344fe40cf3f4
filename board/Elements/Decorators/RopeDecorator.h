#pragma once
// A rope of one to three levels around a piece: each coloured side hit takes one level off, the last one
// frees the piece; blasts and destroyers take both. A rope-trap cell makes one around a piece that falls in.
#include "board/Elements/Base/BaseDecorator.h"

namespace Tidewell::Game {

class RopeDecorator : public BaseDecorator {
public:
    RopeDecorator() = default;
    RopeDecorator(int level, bool trap) : Level(level), Trap(trap) {}

    int Level = 1;
    bool Trap = false;  // made by a rope-trap cell

    bool AnimatedReveal() const override { return true; }
    bool Removable() const override { return true; }
    // A roped storm goes with the storm's neighbours.
    bool RemoveOnRemoveNear() const override;
    bool Explosive() const override { return false; }
    bool Falling() const override { return false; }
    bool Moving() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& options) override;
    // Wraps the same element at the same level and is never a trap.
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
