/*
 * Draws a cell grid as tiles in two ways: TileMap picks random tiles at every vertex, FieldTileMap
 * picks by checkerboard at inner vertices only. Both DrawMap methods classify each vertex, look up
 * its list with For, draw from it and mark the vertex in _drawn. The `After` fill pass then reads
 * those marks to find set cells whose lower-left vertex got no tile. The quads reach the mesh
 * through TileLayer, so Flush has to follow the drawing.
 */
#include "board_view/Tiles/TileMap.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

// Nothing refers to these two objects by name; they are here for what their constructors do at
// program start.
const UI::ComponentRegistration<TileMap> tileMap;
const UI::ComponentRegistration<FieldTileMap> fieldTileMap;

// Light fill tiles sit 0.64 of a tile past the cell's corner, scaled once more by the tile size: near the centre
// of a board cell (0.389 of 0.78).
Render::Vector2 LightFillPosition(int x, int y, Render::Vector2 size) {
    // The offset grows with the square of the tile size, so 0.64 lands near the centre only for
    // sizes close to 0.78. There, x = 2 gives (2 + 0.4992) * 0.78 = 1.949, against a true centre
    // of 1.95; at size 1 the offset would be 0.64.
    return {(static_cast<float>(x) + 0.64f * size.x) * size.x, (static_cast<float>(y) + 0.64f * size.y) * size.y};
}

Render::Vector2 Corner(int x, int y, Render::Vector2 size) {
    return {static_cast<float>(x) * size.x, static_cast<float>(y) * size.y};
}

}  // namespace

// The pointer leads into this object, so Tiles() can hand out the list for editing. Tiles()
// dereferences it unchecked and must not be asked for None.
TileList* OutlineTiles::For(VertexTile tile) {
    switch (tile) {
        case VertexTile::None:
            return nullptr;
        case VertexTile::Center:
            return &_centerTiles;
        case VertexTile::LeftConnection:
            return &_leftConnectionTiles;
        case VertexTile::RightConnection:
            return &_rightConnectionTiles;
        case VertexTile::TopRightInnerCorner:
            return &_topRightInnerCornerTiles;
        case VertexTile::BottomRightInnerCorner:
            return &_bottomRightInnerCornerTiles;
        case VertexTile::BottomLeftInnerCorner:
            return &_bottomLeftInnerCornerTiles;
        case VertexTile::TopLeftInnerCorner:
            return &_topLeftInnerCornerTiles;
        case VertexTile::TopLeftCorner:
            return &_topLeftCornerTiles;
        case VertexTile::TopRightCorner:
            return &_topRightCornerTiles;
        case VertexTile::BottomRightCorner:
            return &_bottomRightCornerTiles;
        case VertexTile::BottomLeftCorner:
            return &_bottomLeftCornerTiles;
        case VertexTile::TopSide:
            return &_topSideTiles;
        case VertexTile::RightSide:
            return &_rightSideTiles;
        case VertexTile::BottomSide:
            return &_bottomSideTiles;
        case VertexTile::LeftSide:
            return &_leftSideTiles;
    }
    return nullptr;
}

void OutlineTiles::ForEach(const std::function<void(TileList&)>& visit) {
    // Includes the two fill lists, which For never returns. The atlas is packed from what is
    // visited here, so a new list has to be added to this one as well.
    for (TileList* list :
         {&_topSideTiles, &_rightSideTiles, &_bottomSideTiles, &_leftSideTiles, &_topLeftCornerTiles,
          &_topRightCornerTiles, &_bottomRightCornerTiles, &_bottomLeftCornerTiles, &_topLeftInnerCornerTiles,
          &_topRightInnerCornerTiles, &_bottomRightInnerCornerTiles, &_bottomLeftInnerCornerTiles,
          &_leftConnectionTiles, &_rightConnectionTiles, &_centerTiles, &_fillTiles, &_lightFillTiles}) {
        visit(*list);
    }
}

void TileMap::DrawMap(const CellGrid& map, FillTilesDrawMode mode) {
    const int width = map.Width(), height = map.Height();
    if (mode == FillTilesDrawMode::Before && width > 0) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                if (map.At(x, y)) DrawRandomTile(_fillTiles, Corner(x, y, _tileSize));
            }
        }
    }
    // There is one more vertex than cells in each direction. A 3 by 2 grid has 4 * 3 = 12
    // vertices, and vertex (2, 1) is at 2 * 3 + 1 = 7.
    const auto stride = static_cast<std::size_t>(height + 1);
    _drawn.assign(static_cast<std::size_t>(width + 1) * stride, 0);
    for (int x = 0; x <= width; ++x) {
        for (int y = 0; y <= height; ++y) {
            const TileList* list =
                For(ChooseVertexTile(map.At(x - 1, y), map.At(x, y), map.At(x - 1, y - 1), map.At(x, y - 1)));
            // A vertex with an empty list stays unmarked, which leaves it to the fill pass.
            if (list == nullptr || list->empty()) continue;
            DrawRandomTile(*list, Corner(x, y, _tileSize));
            _drawn[static_cast<std::size_t>(x) * stride + static_cast<std::size_t>(y)] = 1;
        }
    }
    if (mode != FillTilesDrawMode::After || width <= 0) return;
    if (!_fillTiles.empty()) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                // Vertex (x, y) always has a list when cell (x, y) is set, so a missing mark means
                // that list is empty. Leaving the centre list empty thus gives the interior to the
                // fill tiles.
                if (map.At(x, y) && _drawn[static_cast<std::size_t>(x) * stride + static_cast<std::size_t>(y)] == 0) {
                    DrawRandomTile(_fillTiles, Corner(x, y, _tileSize));
                }
            }
        }
    }
    if (!_lightFillTiles.empty()) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                // Cells with both indices even or both odd: (0, 0) and (1, 1) are taken, (1, 0) is
                // not. The marks play no part here.
                if (map.At(x, y) && x % 2 == y % 2) DrawRandomTile(_lightFillTiles, LightFillPosition(x, y, _tileSize));
            }
        }
    }
}

void FieldTileMap::DrawFieldTile(const TileList& tiles, bool light, Render::Vector2 position) {
    if (tiles.empty()) return;
    // Entries after the second are never drawn by this method.
    const std::size_t index = light && tiles.size() > 1 ? 1 : 0;
    DrawTile(tiles[index], position);
}

void FieldTileMap::DrawMap(const CellGrid& map, FillTilesDrawMode mode) {
    const int width = map.Width(), height = map.Height();
    const auto stride = static_cast<std::size_t>(height + 1);
    _drawn.assign(static_cast<std::size_t>(width + 1) * stride, 0);
    if (width > 1 && height > 1) {
        // Starting at 1 and stopping before the far edge keeps all four cells inside the grid. A 4
        // by 3 grid has 3 * 2 = 6 such vertices; a grid one cell wide or high has none.
        for (int x = 1; x < width; ++x) {
            for (int y = 1; y < height; ++y) {
                const TileList* list =
                    For(ChooseVertexTile(map.At(x - 1, y), map.At(x, y), map.At(x - 1, y - 1), map.At(x, y - 1)));
                if (list == nullptr || list->empty()) continue;
                DrawFieldTile(*list, x % 2 == y % 2, Corner(x, y, _tileSize));
                _drawn[static_cast<std::size_t>(x) * stride + static_cast<std::size_t>(y)] = 1;
            }
        }
    }
    if (mode != FillTilesDrawMode::After || width <= 0) return;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Border vertices were never marked, so set cells in column 0 or row 0 always qualify
            // for a fill tile.
            if (map.At(x, y) && _drawn[static_cast<std::size_t>(x) * stride + static_cast<std::size_t>(y)] == 0 &&
                !_fillTiles.empty()) {
                DrawTile(_fillTiles[0], Corner(x, y, _tileSize));
            }
        }
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // The opposite parity to the light vertices above and to TileMap's light fill: (1, 0)
            // is taken, (0, 0) is not.
            if (map.At(x, y) && x % 2 != y % 2 && !_lightFillTiles.empty()) {
                DrawTile(_lightFillTiles[0], LightFillPosition(x, y, _tileSize));
            }
        }
    }
}

void FieldTileMap::Flush() {
    // The mesh is updated first, because the overlay colours are applied to the finished mesh.
    // Without an overlay sprite a null texture is passed on.
    TileLayer::Flush();
    if (_meshGraphics == nullptr) return;
    const Render::SpritePtr overlay = _overlayTexture.Get();
    _meshGraphics->OverlayColors(overlay ? overlay->GetTexture().get() : nullptr);
}

}  // namespace Tidewell::Game
