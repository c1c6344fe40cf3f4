#pragma once
// Outlines a grid of cells as tiles (TileLayer): a random tile of the vertex's list at every vertex of the
// whole grid, its border included, with optional fill tiles before or after the outline and light fill tiles on
// a checkerboard of the set cells. The board's glow outline and the oil overlay.
// A complete redraw is Clear(), DrawMap(...), Flush().
// Settings (layout data): _tileSize and the tile lists, each a list of TileArt.
#include "board_view/Tiles/CellGrid.h"
#include "board_view/Tiles/TileLayer.h"

namespace Tidewell::Game {

enum class FillTilesDrawMode { Ignore = 0, After = 1, Before = 2 };

// The outline's tile lists, in the order the settings give them.
struct OutlineTiles {
    TileList _topSideTiles, _rightSideTiles, _bottomSideTiles, _leftSideTiles;
    TileList _topLeftCornerTiles, _topRightCornerTiles, _bottomRightCornerTiles, _bottomLeftCornerTiles;
    TileList _topLeftInnerCornerTiles, _topRightInnerCornerTiles, _bottomRightInnerCornerTiles,
        _bottomLeftInnerCornerTiles;
    TileList _leftConnectionTiles, _rightConnectionTiles;
    TileList _centerTiles;
    TileList _fillTiles;
    TileList _lightFillTiles;

    // Null for VertexTile::None.
    TileList* For(VertexTile tile);
    void ForEach(const std::function<void(TileList&)>& visit);
};

class TileMap : public TileLayer, public OutlineTiles {
public:
    template <class V>
    void Fields(V& v) {
        v("_tileSize", _tileSize);
        FieldsOfLists(v, *this);
    }

    TileList& Tiles(VertexTile tile) { return *For(tile); }
    TileList& FillTiles() { return _fillTiles; }
    TileList& LightFillTiles() { return _lightFillTiles; }

    // Appends the grid's tiles; neither resets nor updates the mesh.
    void DrawMap(const CellGrid& map, FillTilesDrawMode mode);

    template <class V>
    static void FieldsOfLists(V& v, OutlineTiles& t) {
        v("_topSideTiles", t._topSideTiles);
        v("_rightSideTiles", t._rightSideTiles);
        v("_bottomSideTiles", t._bottomSideTiles);
        v("_leftSideTiles", t._leftSideTiles);
        v("_topLeftCornerTiles", t._topLeftCornerTiles);
        v("_topRightCornerTiles", t._topRightCornerTiles);
        v("_bottomRightCornerTiles", t._bottomRightCornerTiles);
        v("_bottomLeftCornerTiles", t._bottomLeftCornerTiles);
        v("_topLeftInnerCornerTiles", t._topLeftInnerCornerTiles);
        v("_topRightInnerCornerTiles", t._topRightInnerCornerTiles);
        v("_bottomRightInnerCornerTiles", t._bottomRightInnerCornerTiles);
        v("_bottomLeftInnerCornerTiles", t._bottomLeftInnerCornerTiles);
        v("_leftConnectionTiles", t._leftConnectionTiles);
        v("_rightConnectionTiles", t._rightConnectionTiles);
        v("_centerTiles", t._centerTiles);
        v("_fillTiles", t._fillTiles);
        v("_lightFillTiles", t._lightFillTiles);
    }

protected:
    void ForEachList(const std::function<void(TileList&)>& visit) override { ForEach(visit); }

private:
    std::vector<char> _drawn;  // vertices that got a tile, kept for the fill pass
};

// Picks the first or second tile of each list by a checkerboard rule instead of at random, draws only the
// grid's inner vertices and tints the finished mesh from an overlay picture. The board's background.
// Settings: _tileSize, _overlayTexture (a sprite name; none: untinted) and the tile lists, entry 0 for ordinary
// vertices and entry 1 for light ones (a list with one entry draws it at both).
class FieldTileMap : public TileLayer, public OutlineTiles {
public:
    template <class V>
    void Fields(V& v) {
        v("_tileSize", _tileSize);
        v("_overlayTexture", _overlayTexture);
        TileMap::FieldsOfLists(v, *this);
    }

    TileList& Tiles(VertexTile tile) { return *For(tile); }
    TileList& FillTiles() { return _fillTiles; }
    TileList& LightFillTiles() { return _lightFillTiles; }
    void SetOverlay(UI::SpriteRef overlay) { _overlayTexture = std::move(overlay); }

    void DrawFieldTile(const TileList& tiles, bool light, Render::Vector2 position);
    // `Before` draws like `Ignore`.
    void DrawMap(const CellGrid& map, FillTilesDrawMode mode);
    void Flush() override;

protected:
    void ForEachList(const std::function<void(TileList&)>& visit) override { ForEach(visit); }

private:
    UI::SpriteRef _overlayTexture;
    std::vector<char> _drawn;
};

}  // namespace Tidewell::Game
