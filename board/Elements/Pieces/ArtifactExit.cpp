/*
 * Accepts a removal only with Disappear or Sudo set and the base check agreeing; a copy keeps the
 * direction.
 */
#include "board/Elements/Pieces/ArtifactExit.h"

namespace Tidewell::Game {

bool ArtifactExit::CanBeRemoved(const RemoveElementOptions& options) const {
    return (options.Disappear || options.Sudo) && BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> ArtifactExit::Clone() const { return std::make_shared<ArtifactExit>(_direction); }

}  // namespace Tidewell::Game
