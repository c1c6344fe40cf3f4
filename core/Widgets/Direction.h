#pragma once
// The axis a recycling scroll list runs along.
#include "platform/json/Enum.h"

namespace Tidewell {

enum class Direction : int { Vertical = 0, Horizontal = 1 };
JSON_ENUM_NAMES(Direction, Vertical, Horizontal)

}  // namespace Tidewell
