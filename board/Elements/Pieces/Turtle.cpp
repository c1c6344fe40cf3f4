/*
 * Filters the hits on a turtle, then leaves the decision to BaseElement.
 */
#include "board/Elements/Pieces/Turtle.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Turtle::CanBeRemoved(const RemoveElementOptions& options) const {
    const bool near = RemovalRules::IsNear(options);
    // Lets a destroyer that is not near go on to BaseElement; the next line turns down near ones
    // along with blasts.
    if (RemovalRules::SourceIsDestroyer(options) && !near) return BaseElement::CanBeRemoved(options);
    if (RemovalRules::SourceIsDestroyer(options) || RemovalRules::SourceIsBlast(options)) return false;
    if (near && !RemovalRules::PassesSideHit(options)) return false;
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Turtle::Clone() const { return std::make_shared<Turtle>(); }

}  // namespace Tidewell::Game
