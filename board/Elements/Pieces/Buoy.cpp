/*
 * Filters hits by source, colour and side, then wears the buoy down through NextState, which
 * builds a new buoy and leaves this one unchanged.
 */
#include "board/Elements/Pieces/Buoy.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Buoy::CanBeRemoved(const RemoveElementOptions& options) const {
    if (RemovalRules::SourceIsDestroyer(options) && RemovalRules::IsNear(options)) return false;
    if (!RemovalRules::SideHitMatchesColor(options, Color)) return false;
    if (RemovalRules::IsNear(options) && !RemovalRules::PassesSideHit(options)) return false;
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Buoy::NextState(const RemoveElementOptions& options) {
    // Blasts and destroyers take the whole buoy at any level.
    if (RemovalRules::SourceIsBlast(options) || RemovalRules::SourceIsDestroyer(options)) return nullptr;
    // Level 3 gives a level 2 buoy of the same colour; level 1 gives nothing.
    if (Level < 2) return nullptr;
    return std::make_shared<Buoy>(Level - 1, Color);
}

std::shared_ptr<IElement> Buoy::Clone() const { return std::make_shared<Buoy>(Level, Color); }

}  // namespace Tidewell::Game
