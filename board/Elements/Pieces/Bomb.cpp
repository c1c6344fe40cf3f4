/*
 * Copies a bomb with its direction but always clears Hint.
 */
#include "board/Elements/Pieces/Bomb.h"

namespace Tidewell::Game {

std::shared_ptr<IElement> Bomb::Clone() const { return std::make_shared<Bomb>(_direction, false); }

}  // namespace Tidewell::Game
