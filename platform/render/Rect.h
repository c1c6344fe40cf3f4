#pragma once
// Rectangles: Rect in floats (pixels, or fractions of a target for viewports), PixelRect in whole
// pixels. Both keep their top-left corner (x, y) and their size; an empty one has no area.
#include "platform/render/Vector2.h"

#include <algorithm>

namespace Render {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    // The common part of two rectangles (empty when they do not overlap).
    PixelRect Intersect(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const int right = std::min(x + width, other.x + other.width);
        const int bottom = std::min(y + height, other.y + other.height);
        if (right <= left || bottom <= top) return {left, top, 0, 0};
        return {left, top, right - left, bottom - top};
    }
    friend bool operator==(const PixelRect& a, const PixelRect& b) = default;
};

}  // namespace Render
