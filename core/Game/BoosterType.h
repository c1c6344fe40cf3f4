#pragma once
// The three boosters. Settings name them ("Police", "Bomb", "Joker"); maps keyed by booster use the names.
#include "platform/json/Enum.h"

#include <string_view>

namespace Tidewell::Game {

enum class BoosterType { Police = 0, Bomb = 1, Joker = 2 };
JSON_ENUM_NAMES(BoosterType, Police, Bomb, Joker)

// The booster named exactly (case-sensitive) by `name`. Booster names in the delivered data must be
// right, so any other text is a programming error: std::runtime_error naming the text.
BoosterType ParseBoosterType(std::string_view name);

}  // namespace Tidewell::Game
