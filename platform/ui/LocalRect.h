#pragma once
// A rectangle in a node's local space (x right, y up): its lower-left corner and its size, as the
// interface layout measures it. The pivot of a rect transform is the local origin, so a centred
// 100×40 rect is {-50, -20, 100, 40}.
#include "platform/render/Vector2.h"

namespace UI {

struct LocalRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Render::Vector2 Min() const { return {x, y}; }
    Render::Vector2 Max() const { return {x + width, y + height}; }
    Render::Vector2 Size() const { return {width, height}; }
    Render::Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Edges included.
    bool Contains(Render::Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    friend bool operator==(const LocalRect&, const LocalRect&) = default;
};

}  // namespace UI
