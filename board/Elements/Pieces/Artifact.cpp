/*
 * Keeps the piece on the board against ordinary hits; even with Disappear or Sudo the base check
 * has a say.
 */
#include "board/Elements/Pieces/Artifact.h"

namespace Tidewell::Game {

bool Artifact::CanBeRemoved(const RemoveElementOptions& options) const {
    return (options.Disappear || options.Sudo) && BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Artifact::Clone() const { return std::make_shared<Artifact>(_direction); }

}  // namespace Tidewell::Game
