/*
 * Copies a destroyer with the direction it faces.
 */
#include "board/Elements/Pieces/Destroyer.h"

namespace Tidewell::Game {

std::shared_ptr<IElement> Destroyer::Clone() const { return std::make_shared<Destroyer>(_direction); }

}  // namespace Tidewell::Game
