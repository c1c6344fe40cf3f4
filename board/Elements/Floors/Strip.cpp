/*
 * Copies a strip with its length, lane count and direction.
 */
#include "board/Elements/Floors/Strip.h"

namespace Tidewell::Game {

std::shared_ptr<IFloor> Strip::Clone() const { return std::make_shared<Strip>(Level, Size, Direction); }

}  // namespace Tidewell::Game
