/*
 * Converts between cells and tile centres, so a cell survives the round trip: (2, 0) gives (1.95,
 * 0.39), then (2, 0) again.
 */
#include "board/BoardGeometry.h"

#include <cmath>

namespace Tidewell::Game {

Render::Vector2 BoardGeometry::ToWorldCoords(Render::Vector2Int cell) {
    return {static_cast<float>(cell.x) * TileSize + TileSize / 2, static_cast<float>(cell.y) * TileSize + TileSize / 2};
}

Render::Vector2Int BoardGeometry::ToGridCoords(Render::Vector2 position) {
    // Floor, not a bare cast: x = -0.1 gives cell -1, where truncation would give 0.
    return {static_cast<int>(std::floor(position.x / TileSize)), static_cast<int>(std::floor(position.y / TileSize))};
}

}  // namespace Tidewell::Game
