/*
 * Filters the hits on a shell and gives the shell that is left after one, or nothing.
 */
#include "board/Elements/Pieces/Shell.h"

#include "board/Elements/Base/RemovalRules.h"

namespace Tidewell::Game {

bool Shell::CanBeRemoved(const RemoveElementOptions& options) const {
    const bool near = RemovalRules::IsNear(options);
    // Must come before the refusals below, which would also stop a destroyer that is not near.
    if (RemovalRules::SourceIsDestroyer(options) && !near) return BaseElement::CanBeRemoved(options);
    if (RemovalRules::SourceIsDestroyer(options) || RemovalRules::SourceIsBlast(options)) return false;
    if (options.Disappear) return false;
    if (near && !RemovalRules::PassesSideHit(options)) return false;
    return BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Shell::NextState(const RemoveElementOptions& options) {
    // Level 4 becomes 3; level 1, or any level under a destroyer, leaves nothing.
    if (RemovalRules::SourceIsDestroyer(options) || Level < 2) return nullptr;
    return std::make_shared<Shell>(_direction, Level - 1);
}

std::shared_ptr<IElement> Shell::Clone() const { return std::make_shared<Shell>(_direction, Level); }

}  // namespace Tidewell::Game
