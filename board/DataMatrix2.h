#pragma once
// A width x height grid stored row by row from the bottom row: cell (x, y) is at index x + y * width.
// Only the storage index is checked (std::out_of_range); callers keep coordinates inside the size.
#include "platform/render/Vector2Int.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Tidewell::Game {

template <class T>
class DataMatrix2 {
public:
    DataMatrix2() = default;
    DataMatrix2(Render::Vector2Int size, const T& fill) { Resize(size, fill); }

    int Count() const { return _size.x * _size.y; }
    Render::Vector2Int Size() const { return _size; }
    // Records the size only; Resize keeps the cells in step.
    void SetSize(Render::Vector2Int size) { _size = size; }

    T& Item(int x, int y) { return _rawData.at(StorageIndex(x, y)); }
    const T& Item(int x, int y) const { return _rawData.at(StorageIndex(x, y)); }
    T& Item(Render::Vector2Int index) { return Item(index.x, index.y); }
    const T& Item(Render::Vector2Int index) const { return Item(index.x, index.y); }

    // Cells keep their storage index, so a new width moves them to other coordinates.
    void Resize(Render::Vector2Int newSize, const T& fill) {
        if (newSize.x < 0 || newSize.y < 0) throw std::invalid_argument("A matrix size cannot be negative");
        _size = newSize;
        _rawData.resize(static_cast<std::size_t>(newSize.x) * static_cast<std::size_t>(newSize.y), fill);
    }

    void Clear() {
        _rawData.clear();
        _size = {};
    }

    bool Contains(const T& item) const { return std::find(_rawData.begin(), _rawData.end(), item) != _rawData.end(); }

    Render::Vector2Int IndexToPosition(int index) const {
        if (_size.x <= 0 || _size.y <= 0) throw std::logic_error("IndexToPosition on a matrix without cells");
        return {index % _size.x, (index / _size.x) % _size.y};
    }
    int PositionToIndex(Render::Vector2Int position) const { return position.x + position.y * _size.x; }

    auto begin() { return _rawData.begin(); }
    auto end() { return _rawData.end(); }
    auto begin() const { return _rawData.begin(); }
    auto end() const { return _rawData.end(); }

private:
    // A negative index wraps to a huge one, which at() refuses like any other index past the end.
    std::size_t StorageIndex(int x, int y) const { return static_cast<std::size_t>(x + y * _size.x); }

    std::vector<T> _rawData;
    Render::Vector2Int _size;
};

}  // namespace Tidewell::Game
