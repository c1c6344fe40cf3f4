/*
 * Builds a flat strip of quads for a joker's wake and reshapes it while the joker moves.
 * DrawSprite fills the rest geometry in _vertices, _uv and _triangles, UpdateMesh uploads it, and
 * UpdateMovement then sends recoloured, bent copies without touching the stored rest shape.
 * _offset counts the quads already filled, so a second DrawSprite adds nothing until Reset puts it
 * back to 0. The order for each use is therefore Reset, DrawSprite, UpdateMesh, then
 * UpdateMovement per step.
 */
#include "board_view/Pieces/JokerTrailView.h"

#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/ui/ComponentRegistry.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<JokerTrailView> registration;

}  // namespace

void JokerTrailView::Awake() { Prepare(); }

// Runs from Awake, DrawSprite and UpdateMesh alike; once a renderer is held it returns at once, so
// the filled buffers survive repeated calls.
void JokerTrailView::Prepare() {
    if (_renderer.Get() != nullptr) return;
    auto* renderer = GetNode().GetComponent<Render::MeshRenderer>();
    if (renderer == nullptr) renderer = &GetNode().AddComponent<Render::MeshRenderer>();
    _renderer = renderer;
    const auto size = static_cast<std::size_t>(std::max(0, _defaultMeshSize));
    _vertices.assign(size, {});
    _uv.assign(size, {});
    // Dividing first drops an incomplete quad: 64 vertices give 16 quads and 96 indices, and 66
    // still give 96, with two vertices left over that UpdateMesh keeps at zero.
    _triangles.assign(size / 4 * 6, 0);
}

void JokerTrailView::DrawSprite(const Render::SpritePtr& sprite, Render::Rect screenRect, Render::Rect sourceRect,
                                int layer) {
    (void)sourceRect;
    Prepare();
    Render::MeshRenderer* renderer = _renderer.Get();
    renderer->SetSortingOrder(layer);
    // The material is made on the first call only; later calls change the sorting order and
    // perhaps the geometry, but keep this texture and alpha.
    if (!_materialInstalled) {
        _materialInstalled = true;
        auto material = std::make_shared<Render::Material>(_shader);
        if (sprite) {
            material->SetTexture("_MainTex", sprite->GetTexture());
            renderer->SetTexture(sprite->GetTexture());
        }
        const Render::Color color{1, 1, 1, _defaultAlpha};
        material->SetColor("_Color", color);
        renderer->SetColor(color);
        renderer->SetSharedMaterial(material);
    }
    const int n = _defaultMeshSize / 4;
    const float xMin = screenRect.x;
    const float xMax = screenRect.x + screenRect.width;
    // Rows are laid out from 0 up to yMax, so yMax also serves as the strip's height; this fits a
    // rect whose y is 0, as JokerView::AddTrail passes.
    const float yMax = screenRect.y + screenRect.height;
    const float h = n > 0 ? yMax / static_cast<float>(n) : 0;
    for (int e = _offset; e < n; ++e) {
        const float y0 = static_cast<float>(e) / static_cast<float>(n) * yMax;
        const float y1 = y0 + h;
        const float vBottom = yMax != 0 ? y0 / yMax : 0;
        // v grows by an equal share per quad, from 0 at the joker's end to 1 at the far end. With
        // 16 quads, quad 4 spans 0.25 to 0.3125.
        const float vTop = vBottom + 1 / static_cast<float>(n);
        const auto v = static_cast<std::size_t>(4 * e);
        _vertices[v] = {xMin, y0};
        _vertices[v + 1] = {xMax, y0};
        _vertices[v + 2] = {xMin, y1};
        _vertices[v + 3] = {xMax, y1};
        _uv[v] = {0, vBottom};
        _uv[v + 1] = {1, vBottom};
        _uv[v + 2] = {0, vTop};
        _uv[v + 3] = {1, vTop};
        const auto t = static_cast<std::size_t>(6 * e);
        const int first = 4 * e;
        // Two triangles share the diagonal between top left and bottom right, both wound the same
        // way: quad 1 gives 4, 6, 5 and 6, 7, 5.
        _triangles[t] = first;
        _triangles[t + 1] = first + 2;
        _triangles[t + 2] = first + 1;
        _triangles[t + 3] = first + 2;
        _triangles[t + 4] = first + 3;
        _triangles[t + 5] = first + 1;
    }
    _offset = std::max(_offset, n);
}

void JokerTrailView::UpdateMesh() {
    Prepare();
    for (auto i = static_cast<std::size_t>(_offset) * 4; i < _vertices.size(); ++i) _vertices[i] = {};
    for (auto i = static_cast<std::size_t>(_offset) * 6; i < _triangles.size(); ++i) _triangles[i] = 0;
    Render::Mesh& mesh = _renderer.Get()->GetMesh();
    mesh.Clear();
    mesh.SetVertices(_vertices);
    mesh.SetUvs(_uv);
    mesh.SetTriangles(_triangles);
}

std::uint8_t JokerTrailView::AlphaByte(float v, float velocityRatio) {
    // At ratio 0.5, v 0.25 gives 0.25 × 255 = 63.75, so 64; from v 0.5 onwards the clamp gives 0.
    const float alpha = std::clamp(velocityRatio - v, 0.0F, 1.0F) * 255;
    return static_cast<std::uint8_t>(std::nearbyint(alpha));
}

Render::Color JokerTrailView::UpdateColor(float v, float velocityRatio) {
    return {1, 1, 1, static_cast<float>(AlphaByte(v, velocityRatio)) / 255};
}

// Sways x by at most 1/25 of a unit around the stored place, so the sway never accumulates. Both
// corners of a row share v and shift together, which keeps the strip's width. An index past the
// buffer throws from at().
Render::Vector2 JokerTrailView::UpdateVertex(std::size_t index, float v) const {
    const Render::Vector2 stored = _vertices.at(index);
    const double time = Engine::Time::TimeSinceStart();
    return {stored.x + static_cast<float>(std::sin((time + v) * 10) / 25), stored.y};
}

void JokerTrailView::UpdateMovement(float velocity, float maxVelocity) {
    Render::MeshRenderer* renderer = _renderer.Get();
    if (renderer == nullptr) return;
    // A zero maximum gives ratio 0, which makes the whole strip transparent instead of dividing by
    // zero.
    const float ratio = maxVelocity != 0 ? velocity / maxVelocity : 0;
    std::vector<Render::Color> colors(_vertices.size());
    std::vector<Render::Vector2> bent(_vertices.size());
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const float v = _uv[i].y;
        colors[i] = UpdateColor(v, ratio);
        bent[i] = UpdateVertex(i, v);
    }
    Render::Mesh& mesh = renderer->GetMesh();
    mesh.SetColors(std::move(colors));
    mesh.SetVertices(std::move(bent));
}

}  // namespace Tidewell::Game
