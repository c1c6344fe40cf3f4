#include "board/Elements/Pieces/Charge.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Charge::CanBeRemoved(const RemoveElementOptions& options) const {
    if (RemovalRules::SourceIsDestroyer(options) && RemovalRules::IsNear(options)) return false;
    if (RemovalRules::IsNear(options) && !RemovalRules::PassesSideHit(options)) return false;
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Charge::NextState(const RemoveElementOptions& /*options*/) {
    if (Level != 1) return nullptr;
    return std::make_shared<Charge>(_direction, 2);
}

// The copy keeps the level too: a copy of an armed charge that stood still would be another piece.
std::shared_ptr<IElement> Charge::Clone() const { return std::make_shared<Charge>(_direction, Level); }

}  // namespace Tidewell::Game
