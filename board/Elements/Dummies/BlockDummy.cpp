/*
 * Copies a barrier filler with its direction, so the copy faces the same way.
 */
#include "board/Elements/Dummies/BlockDummy.h"

namespace Tidewell::Game {

std::shared_ptr<IElement> BlockDummy::Clone() const { return std::make_shared<BlockDummy>(_direction); }

}  // namespace Tidewell::Game
