/*
 * Copies a pad tile, which carries no state of its own.
 */
#include "board/Elements/Floors/Pad.h"

namespace Tidewell::Game {

std::shared_ptr<IFloor> Pad::Clone() const { return std::make_shared<Pad>(); }

}  // namespace Tidewell::Game
