/*
 * Refuses side hits by the shared obstacle rule and requires the dirt to be Idle; the removal's
 * Source then decides whether the wrapped piece survives.
 */
#include "board/Elements/Decorators/DirtDecorator.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool DirtDecorator::CanBeRemoved(const RemoveElementOptions& options) const {
    return !RemovalRules::RefusesAsObstacle(options) && BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> DirtDecorator::NextState(const RemoveElementOptions& options) {
    // Reads Source alone, so a direct hit from anything else also frees the piece.
    if (RemovalRules::SourceIsBlast(options) || RemovalRules::SourceIsDestroyer(options)) return nullptr;
    return _element;
}

std::shared_ptr<IElement> DirtDecorator::Clone() const {
    auto copy = std::make_shared<DirtDecorator>();
    copy->SetElement(_element);
    return copy;
}

}  // namespace Tidewell::Game
