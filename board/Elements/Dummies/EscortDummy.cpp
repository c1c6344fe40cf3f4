/*
 * Refuses ordinary hits on a train car and copies it with its direction and Level.
 */
#include "board/Elements/Dummies/EscortDummy.h"

namespace Tidewell::Game {

bool EscortDummy::CanBeRemoved(const RemoveElementOptions& options) const {
    // Disappear or Sudo is needed but not enough: the base check can still refuse.
    return (options.Disappear || options.Sudo) && BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> EscortDummy::Clone() const { return std::make_shared<EscortDummy>(_direction, Level); }

}  // namespace Tidewell::Game
