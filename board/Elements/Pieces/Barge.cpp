/*
 * Turns down hits that carry neither Disappear nor Sudo, and copies the barge with its direction.
 */
#include "board/Elements/Pieces/Barge.h"

namespace Tidewell::Game {

bool Barge::CanBeRemoved(const RemoveElementOptions& options) const {
    return (options.Disappear || options.Sudo) && BaseElement::CanBeRemoved(options);
}

std::shared_ptr<IElement> Barge::Clone() const { return std::make_shared<Barge>(_direction); }

}  // namespace Tidewell::Game
