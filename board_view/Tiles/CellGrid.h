#pragma once
// A grid of set and empty cells, indexed [x, y] with y up; a cell outside it is not set. What a tile map
// outlines.
#include <cstddef>
#include <vector>

namespace Tidewell::Game {

class CellGrid {
public:
    CellGrid() = default;
    // A negative size is an empty grid.
    CellGrid(int width, int height)
        : _width(width > 0 && height > 0 ? width : 0), _height(width > 0 && height > 0 ? height : 0),
          _cells(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height && _cells[Index(x, y)] != 0; }
    // Outside the grid: nothing happens.
    void Set(int x, int y, bool value) {
        if (x >= 0 && y >= 0 && x < _width && y < _height) _cells[Index(x, y)] = value ? 1 : 0;
    }
    void Fill(bool value) { std::fill(_cells.begin(), _cells.end(), value ? 1 : 0); }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * _width; }

    int _width = 0;
    int _height = 0;
    std::vector<char> _cells;
};

}  // namespace Tidewell::Game
