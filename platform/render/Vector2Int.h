/*
 * Plain integer pairs and triples compared by value; the pair also adds, subtracts and has an
 * ordering, so it can key a sorted container.
 */
#pragma once
// Whole-number grid positions: board cells, tutorial cells.
#include <compare>

namespace Render {

struct Vector2Int {
    int x = 0;
    int y = 0;

    friend Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(Vector2Int a, Vector2Int b) = default;
    // Orders by x, then by y: (1, 5) comes before (2, 0).
    friend auto operator<=>(Vector2Int a, Vector2Int b) = default;
};

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    friend bool operator==(Vector3Int a, Vector3Int b) = default;
};

}  // namespace Render
