#pragma once
// The way a slider or a scroll bar grows as its value rises.
#include "platform/json/Enum.h"

namespace UI {

enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
JSON_ENUM_NAMES(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// 0 for the horizontal directions, 1 for the vertical ones.
constexpr int AxisOf(Direction direction) {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
constexpr bool IsReversed(Direction direction) {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

}  // namespace UI
