#pragma once
// Distances and directions on the battle field, in world units.
#include "platform/engine/Vector3.h"

#include <cmath>

namespace Tidewell::Game::BattleGeometry {

inline float Length(Engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

inline float Distance(Engine::Vector3 a, Engine::Vector3 b) { return Length(a - b); }

// The unit vector along v; zero for a zero vector.
inline Engine::Vector3 Normalized(Engine::Vector3 v) {
    const float length = Length(v);
    return length > 0 ? v * (1 / length) : Engine::Vector3::Zero();
}

}  // namespace Tidewell::Game::BattleGeometry
