/*
 * Guards a satellite's removal by its level and steps it down one level at a time.
 */
#include "board/Elements/Pieces/Satellite.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Satellite::CanBeRemoved(const RemoveElementOptions& options) const {
    const bool near = RemovalRules::IsNear(options);
    if (RemovalRules::SourceIsDestroyer(options) && near) return false;
    // At level 1 Disappear alone decides, without asking BaseElement; the destroyer test above
    // still comes first.
    if (Level < 2) return options.Disappear;
    if (near && (!RemovalRules::PassesSideHit(options) || RemovalRules::BoosterIs(options, BoosterType::Bomb) ||
                 RemovalRules::BoosterIs(options, BoosterType::Police))) {
        return false;
    }
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Satellite::NextState(const RemoveElementOptions& /*options*/) {
    // Level 2 leaves a level 1 satellite; level 1 leaves nothing.
    if (Level < 2) return nullptr;
    return std::make_shared<Satellite>(Level - 1);
}

std::shared_ptr<IElement> Satellite::Clone() const { return std::make_shared<Satellite>(Level); }

}  // namespace Tidewell::Game
