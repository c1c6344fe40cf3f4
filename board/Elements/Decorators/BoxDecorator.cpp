/*
 * Decides when a box opens and what it leaves: a removal must pass the hit tests and the idle
 * check, then NextState gives the content or nothing.
 */
#include "board/Elements/Decorators/BoxDecorator.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool BoxDecorator::CanBeRemoved(const RemoveElementOptions& options) const {
    const bool near = RemovalRules::IsNear(options);
    if (RemovalRules::SourceIsDestroyer(options) && near) return false;
    if (!RemovalRules::SideHitMatchesColor(options, Color)) return false;
    // Even an unchained side hit from a chip of the right colour is refused when the booster is
    // Bomb or Police.
    if (near && (!RemovalRules::PassesSideHit(options) || RemovalRules::BoosterIs(options, BoosterType::Bomb) ||
                 RemovalRules::BoosterIs(options, BoosterType::Police))) {
        return false;
    }
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> BoxDecorator::NextState(const RemoveElementOptions& options) {
    if (RemovalRules::SourceIsBlast(options) || RemovalRules::SourceIsDestroyer(options)) return nullptr;
    return _element;
}

std::shared_ptr<IElement> BoxDecorator::Clone() const {
    auto copy = std::make_shared<BoxDecorator>(Color);
    // The copy shares the wrapped piece instead of cloning it, so a change to that piece shows in
    // both boxes.
    copy->SetElement(_element);
    return copy;
}

}  // namespace Tidewell::Game
