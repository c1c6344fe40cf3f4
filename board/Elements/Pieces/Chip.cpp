/*
 * Copies a chip with its direction, colour, hint flag and mark.
 */
#include "board/Elements/Pieces/Chip.h"

namespace Tidewell::Game {

std::shared_ptr<IElement> Chip::Clone() const { return std::make_shared<Chip>(_direction, Color, Hint, Mark); }

}  // namespace Tidewell::Game
