/*
 * Copies the spread floor as a new tile, carrying no state over.
 */
#include "board/Elements/Pieces/Spread.h"

namespace Tidewell::Game {

std::shared_ptr<IFloor> Spread::Clone() const { return std::make_shared<Spread>(); }

}  // namespace Tidewell::Game
