/*
 * Turns the mesh into screen-space vertices each time it is submitted, then sends them either to
 * the distortion draw or to a plain mesh draw. A mesh without vertices or a full triangle, or a
 * renderer colour with no alpha, submits nothing.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/Node.h"
#include "platform/render/DistortNormal.h"

namespace Render {

void MeshRenderer::Submit(DrawContext& context) {
    const auto& vertices = _mesh.Vertices();
    if (vertices.empty() || _mesh.Triangles().size() < 3 || _color.a <= 0) return;
    const Engine::Node& node = GetNode();
    const auto& colors = _mesh.Colors();
    const auto& uvs = _mesh.Uvs();
    MeshDraw mesh;
    mesh.texture = _texture;
    mesh.vertices.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Engine::Vector3 world = node.TransformPoint({vertices[i].x, vertices[i].y, 0});
        // The index checks let the colour and uv lists be shorter than the vertices.
        const Color color = (i < colors.size() ? colors[i] : Color::White()) * _color;
        mesh.vertices.push_back({context.camera.WorldToScreen(world), color, i < uvs.size() ? uvs[i] : Vector2{}});
    }
    // Copied, since the mesh keeps its triangles for the next submit.
    mesh.indices = _mesh.Triangles();
    if (_material && DistortNormal::Uses(*_material)) {
        context.list.Distort(
            Order(), DistortNormal::MakeDraw(*_material, std::move(mesh.vertices), std::move(mesh.indices), _color));
        return;
    }
    context.list.Mesh(Order(), std::move(mesh));
}

}  // namespace Render
