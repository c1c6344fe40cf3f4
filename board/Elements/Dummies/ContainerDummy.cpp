/*
 * Lets a filler cell take the hits that obstacles accept, yet keeps the cell filled.
 */
#include "board/Elements/Dummies/ContainerDummy.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool ContainerDummy::CanBeRemoved(const RemoveElementOptions& options) const {
    return !RemovalRules::RefusesAsObstacle(options) && BaseElement::CanBeRemoved(options);
}

// An accepted hit puts a fresh filler in the cell; Disappear alone leaves it empty.
std::shared_ptr<IElement> ContainerDummy::NextState(const RemoveElementOptions& options) {
    if (options.Disappear) return nullptr;
    return std::make_shared<ContainerDummy>();
}

std::shared_ptr<IElement> ContainerDummy::Clone() const { return std::make_shared<ContainerDummy>(); }

}  // namespace Tidewell::Game
