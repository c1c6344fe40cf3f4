#pragma once
// The damage elements that resists are kept for; resist tables are keyed by the element's name.
#include "platform/json/Enum.h"

namespace Tidewell {

enum class Elements { Fire = 0, Water = 1, Earth = 2, Wind = 3, Light = 4, Dark = 5 };
JSON_ENUM_NAMES(Elements, Fire, Water, Earth, Wind, Light, Dark)

}  // namespace Tidewell
