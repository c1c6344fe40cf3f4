/*
 * Lets an escort go only on a Disappear or Sudo removal that BaseElement accepts too; copies keep
 * direction and level.
 */
#include "board/Elements/Pieces/Escort.h"

namespace Tidewell::Game {

bool Escort::CanBeRemoved(const RemoveElementOptions& options) const {
    return (options.Disappear || options.Sudo) && BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Escort::Clone() const { return std::make_shared<Escort>(_direction, Level); }

}  // namespace Tidewell::Game
