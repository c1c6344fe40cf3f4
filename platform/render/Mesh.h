#pragma once
// Geometry built in code: vertices in the node's local units, a colour and a texture coordinate per
// vertex (white and (0, 0) where none was given), and triangles as index triples.
//     mesh.SetVertices({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
//     mesh.SetTriangles({0, 1, 2, 2, 3, 0});
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/Vector2.h"

#include <vector>

namespace Render {

class Mesh {
public:
    const std::vector<Vector2>& Vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector2> vertices) { _vertices = std::move(vertices); }
    const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }
    const std::vector<Vector2>& Uvs() const { return _uvs; }
    void SetUvs(std::vector<Vector2> uvs) { _uvs = std::move(uvs); }
    const std::vector<int>& Triangles() const { return _triangles; }
    void SetTriangles(std::vector<int> triangles) { _triangles = std::move(triangles); }
    void Clear();

    // The smallest local rectangle around the vertices (y up: x, y is the bottom-left corner).
    Rect Bounds() const;

private:
    std::vector<Vector2> _vertices;
    std::vector<Color> _colors;
    std::vector<Vector2> _uvs;
    std::vector<int> _triangles;
};

}  // namespace Render
