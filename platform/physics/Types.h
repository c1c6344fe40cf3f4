#pragma once
// Plain values the physics layer hands out. Positions are world units of the engine's transforms
// (x right, y up): a body sits at its node's world position, one physics unit per world unit.
#include "platform/render/Vector2.h"

#include <cstdint>

namespace Physics {

using Vector2 = Render::Vector2;

class Collider2D;

constexpr int LayerCount = 32;
// A mask of every layer.
constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

// Between two colliders: distance > 0 apart, < 0 (the depth) while they overlap; the closest
// points (the deepest ones when overlapped). Invalid when either collider is not in a world.
struct ColliderDistance {
    float distance = 0;
    Vector2 pointA;
    Vector2 pointB;
    bool isOverlapped = false;
    bool isValid = false;
};

struct RaycastHit {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
};

}  // namespace Physics
