/*
 * Copies a police piece with its direction and with Hint forced to false.
 */
#include "board/Elements/Pieces/Police.h"

namespace Tidewell::Game {

std::shared_ptr<IElement> Police::Clone() const { return std::make_shared<Police>(_direction, false); }

}  // namespace Tidewell::Game
