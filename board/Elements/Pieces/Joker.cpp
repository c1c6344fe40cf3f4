/*
 * Copies a joker with its direction and with Hint forced to false.
 */
#include "board/Elements/Pieces/Joker.h"

namespace Tidewell::Game {

std::shared_ptr<IElement> Joker::Clone() const { return std::make_shared<Joker>(_direction, false); }

}  // namespace Tidewell::Game
