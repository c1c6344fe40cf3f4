#pragma once
// An affine map of the plane, for placing things in target pixels (y down):
//     x' = a·x + c·y + tx,   y' = b·x + d·y + ty
// Compose with `outer * inner` (inner applies first). Angles are degrees, clockwise on screen.
#include "platform/render/Vector2.h"

#include <cmath>
#include <numbers>

namespace Render {

struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform2D Translation(Vector2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Transform2D Scaling(Vector2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }
    static Transform2D Rotation(float degreesClockwise) {
        const float radians = degreesClockwise * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        return {cosine, sine, -sine, cosine, 0, 0};
    }

    friend Transform2D operator*(const Transform2D& m, const Transform2D& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // The angle of the mapped x axis.
    float Angle() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
    // Lengths of the mapped axes; y is negative when the map mirrors.
    Vector2 AxisScale() const {
        const float sx = std::sqrt(a * a + b * b);
        const float sy = std::sqrt(c * c + d * d);
        return {sx, (a * d - b * c) < 0 ? -sy : sy};
    }

    friend bool operator==(const Transform2D&, const Transform2D&) = default;
};

}  // namespace Render
