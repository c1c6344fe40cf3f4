#pragma once
// The vertices and triangles a graphic builds in its node's local space (y up); the canvas maps them
// to the screen when it draws. Quads are two triangles: (4i, 4i+1, 4i+2) and (4i+2, 4i+3, 4i).
//     mesh.AddQuad({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, color);
#include "platform/render/Color.h"
#include "platform/render/Vector2.h"

#include <array>
#include <vector>

namespace UI {

struct UiVertex {
    Render::Vector2 position;
    Render::Color color = Render::Color::White();
    Render::Vector2 uv;  // 0..1 across the texture, v down
};

class MeshBuilder {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    // Returns the vertex's index.
    int AddVertex(UiVertex vertex) {
        _vertices.push_back(vertex);
        return VertexCount() - 1;
    }
    void AddTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }
    // Four corners in order around the quad; uvs default to the whole texture.
    void AddQuad(const std::array<Render::Vector2, 4>& corners, Render::Color color,
                 const std::array<Render::Vector2, 4>& uvs = {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}) {
        const int first = VertexCount();
        for (int i = 0; i < 4; ++i)
            AddVertex({corners[static_cast<std::size_t>(i)], color, uvs[static_cast<std::size_t>(i)]});
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    std::vector<UiVertex>& Vertices() { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

private:
    std::vector<UiVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace UI
