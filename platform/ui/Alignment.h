#pragma once
// Where something sits inside a box: a label's text, a layout group's children.
#include "platform/json/Enum.h"

namespace UI {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
JSON_ENUM_NAMES(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                LowerCenter, LowerRight)

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFraction(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom.
constexpr float VerticalFraction(Alignment alignment) {
    const int row = static_cast<int>(alignment) / 3;
    return static_cast<float>(row) * 0.5f;
}

}  // namespace UI
