#pragma once
// The frame around all route cells as one mesh (TileLayer): like the outline tile maps it draws one tile per
// vertex by which of its four cells are route cells, but it also reads the sides each route cell joins, so that
// two routes side by side get a double line between them, and bends and route ends their own pieces. A cell is
// a route cell when its DirectionIn is not None; only route cells' end-point flags are read.
// Settings (layout data): _tileSize and the tile lists (TileArt), named as the members below.
#include "board/Elements/Base/RouteComponent.h"
#include "board_view/Tiles/TileLayer.h"

#include <vector>

namespace Tidewell::Game {

// The route's grid: one record per cell, [x, y] with y up.
class RouteGrid {
public:
    RouteGrid() = default;
    RouteGrid(int width, int height)
        : _width(std::max(0, width)), _height(std::max(0, height)),
          _cells(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Null outside the grid.
    const RouteComponent* At(int x, int y) const {
        return x >= 0 && y >= 0 && x < _width && y < _height ? &_cells[Index(x, y)] : nullptr;
    }
    RouteComponent* At(int x, int y) {
        return x >= 0 && y >= 0 && x < _width && y < _height ? &_cells[Index(x, y)] : nullptr;
    }
    std::vector<RouteComponent>& Cells() { return _cells; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * _width; }
    int _width = 0;
    int _height = 0;
    std::vector<RouteComponent> _cells;
};

class RouteTileMap : public TileLayer {
public:
    // In the order of the settings.
    TileList _topSideTiles, _rightSideTiles, _bottomSideTiles, _leftSideTiles, _topLeftCornerTiles,
        _topRightCornerTiles, _bottomRightCornerTiles, _bottomLeftCornerTiles, _topLeftInnerCornerTiles,
        _topRightInnerCornerTiles, _bottomRightInnerCornerTiles, _bottomLeftInnerCornerTiles, _leftConnectionTiles,
        _rightConnectionTiles;
    TileList _topDoubleSideTiles, _rightDoubleSideTiles, _bottomDoubleSideTiles, _leftDoubleSideTiles,
        _topDoubleInnerCornerTiles, _rightDoubleInnerCornerTiles, _bottomDoubleInnerCornerTiles,
        _leftDoubleInnerCornerTiles, _bottomRightDoubleHorizontalCornerTiles, _bottomLeftDoubleHorizontalCornerTiles,
        _topRightDoubleHorizontalCornerTiles, _topLeftDoubleHorizontalCornerTiles, _bottomLeftDoubleVerticalCornerTiles,
        _bottomRightDoubleVerticalCornerTiles, _topLeftDoubleVerticalCornerTiles, _topRightDoubleVerticalCornerTiles,
        _bottomDoubleCornerTiles, _topDoubleCornerTiles, _leftDoubleCornerTiles, _rightDoubleCornerTiles;
    TileList _bottomLeftHorizontalEndpointTiles, _bottomRightHorizontalEndpointTiles, _topLeftHorizontalEndpointTiles,
        _topRightHorizontalEndpointTiles, _topLeftVerticalEndpointTiles, _topRightVerticalEndpointTiles,
        _bottomLeftVerticalEndpointTiles, _bottomRightVerticalEndpointTiles;
    TileList _topLeftInnerDoubleCornerTiles, _topRightInnerDoubleCornerTiles, _bottomLeftInnerDoubleCornerTiles,
        _bottomRightInnerDoubleCornerTiles, _topLeftHorizontalInnerCornerTiles, _topRightHorizontalInnerCornerTiles,
        _bottomLeftHorizontalInnerCornerTiles, _bottomRightHorizontalInnerCornerTiles;
    TileList _bottomLeftHorizontalDoubleEndpointTiles, _bottomRightHorizontalDoubleEndpointTiles,
        _topLeftHorizontalDoubleEndpointTiles, _topRightHorizontalDoubleEndpointTiles,
        _topLeftVerticalDoubleEndpointTiles, _topRightVerticalDoubleEndpointTiles,
        _bottomLeftVerticalDoubleEndpointTiles, _bottomRightVerticalDoubleEndpointTiles;

    template <class V>
    void Fields(V& v) {
        v("_tileSize", _tileSize);
        ForEachNamed([&v](const char* name, TileList& list) { v(name, list); });
    }
    // Every list with its settings name, in declaration order.
    void ForEachNamed(const std::function<void(const char*, TileList&)>& visit);

    void DrawMap(const RouteGrid& map);
    // The list a vertex takes; null where no tile is drawn. Cells outside the grid are not route cells.
    const TileList* ChooseTiles(const RouteGrid& map, int x, int y);

    using Direction = ElementDirection;
    static bool IsHorizontal(Direction in, Direction out);
    static bool IsVertical(Direction in, Direction out);
    static bool IsLeftUp(Direction in, Direction out);
    static bool IsRightDown(Direction in, Direction out);
    static bool IsRightUp(Direction in, Direction out);
    static bool IsLeftDown(Direction in, Direction out);
    static bool IsCorner(Direction in, Direction out);

protected:
    void ForEachList(const std::function<void(TileList&)>& visit) override {
        ForEachNamed([&visit](const char*, TileList& list) { visit(list); });
    }
};

}  // namespace Tidewell::Game
