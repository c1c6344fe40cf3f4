/*
 * Screens removals by the obstacle rule and makes the container that follows a hit.
 */
#include "board/Elements/Pieces/RandomContainer.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool RandomContainer::CanBeRemoved(const RemoveElementOptions& options) const {
    return !RemovalRules::RefusesAsObstacle(options) && BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> RandomContainer::NextState(const RemoveElementOptions& /*options*/) {
    // Without colours nothing follows; otherwise the next container is built from the same Colors
    // pointer.
    if (!Colors || Colors->empty()) return nullptr;
    return std::make_shared<RandomContainer>(Colors);
}

std::shared_ptr<IElement> RandomContainer::Clone() const { return std::make_shared<RandomContainer>(Colors); }

}  // namespace Tidewell::Game
