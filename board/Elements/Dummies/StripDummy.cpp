/*
 * Copies a strip's filler tile, which has no state to carry over.
 */
#include "board/Elements/Dummies/StripDummy.h"

namespace Tidewell::Game {

std::shared_ptr<IFloor> StripDummy::Clone() const { return std::make_shared<StripDummy>(); }

}  // namespace Tidewell::Game
