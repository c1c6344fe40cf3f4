/*
 * Turns down removals the obstacle rule refuses and near hits by a bomb booster, then leaves the
 * rest to BaseElement; Clone does not carry Element over.
 */
#include "board/Elements/Pieces/Iceberg.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Iceberg::CanBeRemoved(const RemoveElementOptions& options) const {
    if (RemovalRules::RefusesAsObstacle(options)) return false;
    if (RemovalRules::IsNear(options) && RemovalRules::BoosterIs(options, BoosterType::Bomb)) return false;
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Iceberg::Clone() const { return std::make_shared<Iceberg>(); }

}  // namespace Tidewell::Game
