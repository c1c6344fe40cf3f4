#pragma once
// The kind of one lucky-camera award.
#include <cstdint>

#include "platform/json/Enum.h"

namespace Tidewell::Events {

enum class LuckyCameraAwardType : std::uint8_t { None = 0, ExtraMoves = 1, Police = 2, Joker = 3, Bomb = 4 };
JSON_ENUM_NAMES(LuckyCameraAwardType, None, ExtraMoves, Police, Joker, Bomb)

}  // namespace Tidewell::Events
