/*
 * Holds the rope's hit rules: CanBeRemoved decides whether a hit counts, and NextState then gives
 * what the cell holds afterwards, a lower rope, the bare piece or nothing.
 */
#include "board/Elements/Decorators/RopeDecorator.h"

#include "board/Elements/Base/RemovalRules.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Plague.h"

namespace Tidewell::Game {

bool RopeDecorator::RemoveOnRemoveNear() const { return RemovalRules::Is<Plague>(_element); }

// A side hit counts if its source is a ColoredElement, it is not secondary and no Bomb or Police
// booster made it. Other hits go straight to the base check.
bool RopeDecorator::CanBeRemoved(const RemoveElementOptions& options) const {
    // Unlike the other obstacles, a rope is not worn down by a roped neighbour.
    if (RemovalRules::IsNear(options) && (!RemovalRules::Is<ColoredElement>(options.RecoilSource) ||
                                          options.Secondary || RemovalRules::BoosterIs(options, BoosterType::Bomb) ||
                                          RemovalRules::BoosterIs(options, BoosterType::Police))) {
        return false;
    }
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> RopeDecorator::NextState(const RemoveElementOptions& options) {
    // Tested before the level, so even a level 3 rope goes at once, together with its piece.
    if (RemovalRules::SourceIsBlast(options) || RemovalRules::SourceIsDestroyer(options)) return nullptr;
    // A level 3 rope becomes level 2 around the same _element; at level 1 the element itself is
    // returned.
    if (Level > 1) {
        auto lower = std::make_shared<RopeDecorator>(Level - 1, false);
        lower->SetElement(_element);
        return lower;
    }
    return _element;
}

std::shared_ptr<IElement> RopeDecorator::Clone() const {
    auto copy = std::make_shared<RopeDecorator>(Level, false);
    copy->SetElement(_element);
    return copy;
}

}  // namespace Tidewell::Game
