/*
 * Empties a mesh and measures the rectangle around its vertices, a default one when there are
 * none.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace Render {

void Mesh::Clear() {
    _vertices.clear();
    _colors.clear();
    _uvs.clear();
    _triangles.clear();
}

Rect Mesh::Bounds() const {
    if (_vertices.empty()) return {};
    // Starting from zero instead would stretch a mesh spanning x 5 to 7 back to 0.
    float left = _vertices.front().x, right = left, bottom = _vertices.front().y, top = bottom;
    for (Vector2 vertex : _vertices) {
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        bottom = std::min(bottom, vertex.y);
        top = std::max(top, vertex.y);
    }
    return {left, bottom, right - left, top - bottom};
}

}  // namespace Render
