/*
 * Keeps a container's core in place while its colour list has entries; nothing here takes a colour
 * out.
 */
#include "board/Elements/Pieces/Container.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Container::CanBeRemoved(const RemoveElementOptions& options) const {
    return !RemovalRules::RefusesAsObstacle(options) && BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Container::NextState(const RemoveElementOptions& /*options*/) {
    if (!Colors || Colors->empty()) return nullptr;
    // Passes on the pointer, not a copy of the list, so a colour struck off later is gone for each
    // core that shares it.
    return std::make_shared<Container>(Colors);
}

std::shared_ptr<IElement> Container::Clone() const { return std::make_shared<Container>(Colors); }

}  // namespace Tidewell::Game
