/*
 * Decides which hits a chest accepts and keeps it in its cell after them.
 */
#include "board/Elements/Pieces/Chest.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Chest::CanBeRemoved(const RemoveElementOptions& options) const {
    const bool idle = BaseElement::CanBeRemoved(options);
    // Handled first, so the side-hit limits below do not apply to a disappearing chest.
    if (options.Disappear) return idle;
    const bool near = RemovalRules::IsNear(options);
    // A destroyer counts when it hits the chest itself, not when it passes beside it.
    if (RemovalRules::SourceIsDestroyer(options)) return !near && idle;
    if (!near) return idle;
    return RemovalRules::PassesSideHit(options) && !RemovalRules::BoosterIs(options, BoosterType::Bomb) && idle;
}

std::shared_ptr<IElement> Chest::NextState(const RemoveElementOptions& options) {
    if (options.Disappear) return nullptr;
    // The level is unchanged: a closed chest at level 2 is still at level 2 after the hit.
    return std::make_shared<Chest>(Level);
}

std::shared_ptr<IElement> Chest::Clone() const { return std::make_shared<Chest>(Level); }

}  // namespace Tidewell::Game
