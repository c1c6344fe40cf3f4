#pragma once
// The bonus pieces a reward or a moves purchase can put on the board. The numbers match BoosterType's.
#include "platform/json/Enum.h"

namespace Tidewell::Game {

enum class BonusElementType { Police = 0, Bomb = 1, Joker = 2 };
JSON_ENUM_NAMES(BonusElementType, Police, Bomb, Joker)

}  // namespace Tidewell::Game
