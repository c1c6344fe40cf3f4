/*
 * Refuses what the obstacle rule refuses and near hits by a bomb booster; BaseElement decides the
 * rest, and a copy is a newly made plague.
 */
#include "board/Elements/Pieces/Plague.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Plague::CanBeRemoved(const RemoveElementOptions& options) const {
    if (RemovalRules::RefusesAsObstacle(options)) return false;
    if (RemovalRules::IsNear(options) && RemovalRules::BoosterIs(options, BoosterType::Bomb)) return false;
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Plague::Clone() const { return std::make_shared<Plague>(); }

}  // namespace Tidewell::Game
