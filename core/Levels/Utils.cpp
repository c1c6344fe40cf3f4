/*
 * Measures grid distances and tests points against a rectangle, the vector test passing its
 * components to the coordinate one.
 */
#include "core/Levels/Utils.h"

#include <cmath>
#include <cstdlib>

namespace Tidewell {

int Utils::Manhattan(Render::Vector2Int a, Render::Vector2Int b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

float Utils::Manhattan(Render::Vector2 a, Render::Vector2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

bool Utils::CoordsWithinBounds(int x, int y, Render::Vector2Int from, Render::Vector2Int to) {
    // From (0, 0) to (3, 3), x = 2 is inside and x = 3 is not.
    return from.x <= x && x < to.x && from.y <= y && y < to.y;
}

bool Utils::VectorWithinBounds(Render::Vector2Int v, Render::Vector2Int from, Render::Vector2Int to) {
    return CoordsWithinBounds(v.x, v.y, from, to);
}

}  // namespace Tidewell
