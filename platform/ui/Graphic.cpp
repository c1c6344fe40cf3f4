/*
 * Builds a graphic's mesh in local space, maps it to the screen and submits it to the draw list.
 * Draw keeps two caches: the local mesh, which depends on the dirty flag and the rect, and the
 * screen mesh, which depends on the transform, tint and texture. Rebuilding the first marks the
 * second stale.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Node.h"
#include "platform/ui/RectTransform.h"

namespace UI {

void Graphic::SetColor(Render::Color color) {
    // The default mesh bakes this colour into its vertices, so a real change needs a rebuild. The
    // renderer colour enters only through the tint and needs none.
    if (color == _color) return;
    _color = color;
    _meshDirty = true;
}

void Graphic::SetAlpha(float alpha) {
    Render::Color color = _color;
    color.a = alpha;
    SetColor(color);
}

RectTransform* Graphic::GetRectTransform() const { return GetNode().GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->GetCanvas() : nullptr;
}

bool Graphic::HitTest(Render::Vector2, const LocalRect&) const { return true; }

Render::Color Graphic::Tint(float groupAlpha) const {
    Render::Color tint = _rendererColor;
    tint.a *= groupAlpha;
    return tint;
}

void Graphic::OnPopulateMesh(MeshBuilder& mesh, const LocalRect& rect) {
    // The corners go round the rect: from (0, 0) to (4, 2) they are (0, 0), (0, 2), (4, 2), (4,
    // 0).
    mesh.AddQuad({{rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}}}, _color);
}

void Graphic::Draw(const CanvasDrawContext& context) {
    if (_meshDirty || !(_meshRect == context.rect)) {
        _mesh.Clear();
        OnPopulateMesh(_mesh, context.rect);
        _meshRect = context.rect;
        _meshDirty = false;
        _screenStale = true;
    }
    const Render::Color tint = Tint(context.groupAlpha);
    // Leaves the stale flag as it is, so a mesh rebuilt while invisible is still mapped once it
    // shows again.
    if (tint.a <= 0 || _mesh.Indices().empty()) return;
    std::shared_ptr<Render::Texture> texture = MainTexture();
    if (_screenStale || !(context.localToScreen == _screenMap) || !(tint == _screenTint) || texture != _screenTexture) {
        Render::MeshDraw draw;
        draw.texture = texture;
        draw.vertices.reserve(_mesh.Vertices().size());
        for (const UiVertex& vertex : _mesh.Vertices())
            draw.vertices.push_back({context.localToScreen.Apply(vertex.position), vertex.color * tint, vertex.uv});
        draw.indices = _mesh.Indices();
        _screenMesh = Render::DrawList::Check(std::move(draw));
        _screenTexture = std::move(texture);
        _screenMap = context.localToScreen;
        _screenTint = tint;
        _screenStale = false;
    }
    context.list.Mesh(context.order, _screenMesh);
}

void Graphic::SubmitMesh(const CanvasDrawContext& context, const MeshBuilder& mesh,
                         std::shared_ptr<Render::Texture> texture, Render::Color tint) {
    // Nothing is kept between calls, so the vertices are mapped again each time.
    if (mesh.Indices().empty()) return;
    Render::MeshDraw draw;
    draw.texture = std::move(texture);
    draw.vertices.reserve(mesh.Vertices().size());
    for (const UiVertex& vertex : mesh.Vertices()) {
        draw.vertices.push_back({context.localToScreen.Apply(vertex.position), vertex.color * tint, vertex.uv});
    }
    draw.indices = mesh.Indices();
    context.list.Mesh(context.order, std::move(draw));
}

}  // namespace UI
