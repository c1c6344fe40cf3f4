/*
 * Filters side hits and flips a volcano's level until a Disappear removal ends it.
 */
#include "board/Elements/Pieces/Volcano.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Volcano::CanBeRemoved(const RemoveElementOptions& options) const {
    const bool near = RemovalRules::IsNear(options);
    if (RemovalRules::SourceIsDestroyer(options) && near) return false;
    // Disappear skips these side-hit tests, but not the destroyer test above.
    if (!options.Disappear && near &&
        (!RemovalRules::PassesSideHit(options) || RemovalRules::BoosterIs(options, BoosterType::Bomb) ||
         RemovalRules::BoosterIs(options, BoosterType::Police))) {
        return false;
    }
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Volcano::NextState(const RemoveElementOptions& options) {
    if (options.Disappear) return nullptr;
    // Level 2 becomes 1 and level 1 becomes 2, so repeated hits never wear it out.
    return std::make_shared<Volcano>(Level >= 2 ? Level - 1 : Level + 1);
}

std::shared_ptr<IElement> Volcano::Clone() const { return std::make_shared<Volcano>(Level); }

}  // namespace Tidewell::Game
