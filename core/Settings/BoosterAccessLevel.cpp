/*
 * Parses the stored name on each call; nothing is cached.
 */
#include "core/Settings/BoosterAccessLevel.h"

namespace Tidewell {

Game::BoosterType BoosterAccessLevel::BoosterType() const { return Game::ParseBoosterType(Type); }

}  // namespace Tidewell
