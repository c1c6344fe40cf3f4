#pragma once
// Cells and world positions in the board's local space (origin at the lower-left corner of cell (0, 0), y up):
// the one tile size the board's rules and its views share. A cell's world position is its centre.
#include "platform/render/Vector2.h"
#include "platform/render/Vector2Int.h"

namespace Tidewell::Game {

struct BoardGeometry {
    static constexpr float TileSize = 0.78F;

    static Render::Vector2 ToWorldCoords(Render::Vector2Int cell);
    // The cell under a point; left of or below the origin gives negative cells.
    static Render::Vector2Int ToGridCoords(Render::Vector2 position);
};

}  // namespace Tidewell::Game
