#pragma once
// The booster a reward's Subtype names; none, logged, when it names none (a fault of the catalogue or of
// the event's settings), so a card shows the rewards it can.
#include <optional>
#include <string>

#include "core/Game/BoosterType.h"

namespace Tidewell::Purchasing {

std::optional<Game::BoosterType> BoosterOf(const std::string& subtype, const std::string& productId);

}  // namespace Tidewell::Purchasing
