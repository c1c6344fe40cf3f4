#pragma once
// Space kept inside a layout group's rect. In layout data: {"left": 10, "right": 10, "top": 20,
// "bottom": 0}.
#include "platform/json/Fields.h"
namespace UI {

struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    JSON_FIELDS(left, right, top, bottom)
    friend bool operator==(const Padding&, const Padding&) = default;
};

}  // namespace UI
