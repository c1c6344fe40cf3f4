/*
 * Reads an angle and a signed scale back out of a bone's world matrix, charging any mirroring to
 * the x axis alone.
 */
#include "platform/skeleton/Bone.h"

#include <cmath>
#include <numbers>

namespace Skeleton {

namespace {

bool Mirrored(const Render::Transform2D& m) { return m.a * m.d - m.b * m.c < 0; }

}  // namespace

// A bone turned 30 degrees under a flipped root gives -30 here and a negative x from WorldScale.
float Bone::WorldRotation() const {
    const float a = Mirrored(_world) ? -_world.a : _world.a;
    const float b = Mirrored(_world) ? -_world.b : _world.b;
    return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

Render::Vector2 Bone::WorldScale() const {
    const float sx = std::sqrt(_world.a * _world.a + _world.b * _world.b);
    const float sy = std::sqrt(_world.c * _world.c + _world.d * _world.d);
    return {Mirrored(_world) ? -sx : sx, sy};
}

}  // namespace Skeleton
