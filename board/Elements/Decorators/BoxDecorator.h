#pragma once
// A box around a piece: a side hit opens it and frees the piece (a coloured box only a hit of its colour);
// blasts and destroyers take box and content. It matches and reacts as what it holds.
#include "board/Elements/Base/BaseDecorator.h"
#include "board/Elements/Base/ElementColor.h"

#include <optional>

namespace Tidewell::Game {

class BoxDecorator : public BaseDecorator {
public:
    explicit BoxDecorator(std::optional<ElementColor> color) : Color(color) {}

    std::optional<ElementColor> Color;  // none for a plain box

    bool AnimatedReveal() const override { return true; }
    bool Removable() const override { return true; }
    bool RemoveOnRemoveNear() const override { return true; }
    bool Matching() const override { return false; }
    bool Explosive() const override { return false; }
    bool Falling() const override { return false; }
    bool Moving() const override { return false; }
    bool CanBeRemoved(const RemoveElementOptions& options) const override;
    std::shared_ptr<IElement> NextState(const RemoveElementOptions& options) override;
    // The same colour, wrapping the same element.
    std::shared_ptr<IElement> Clone() const override;
};

}  // namespace Tidewell::Game
