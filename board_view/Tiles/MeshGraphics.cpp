/*
 * Collects sprite quads in vertex, texture coordinate and index arrays and copies them into the
 * mesh of the node's renderer. The quad counter is the write position: drawing advances it, and
 * the upload blanks whatever lies behind it. Tinting works on the uploaded mesh, not on the
 * arrays, so it has to follow the upload.
 */
#include "board_view/Tiles/MeshGraphics.h"

#include "platform/render/MeshRenderer.h"
#include "platform/ui/ComponentRegistry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<MeshGraphics> registration;

// Mixes the four texels around a point. With a width of 4, u = 0.5 gives x = 1.5, so texels 1 and
// 2 count half each; u = 0 gives x = -0.5, which the clamps turn into texel 0 alone. The texture
// needs at least one texel each way, or the clamp ranges would be upside down.
Render::Color Sample(const Render::Texture& texture, float u, float v) {
    const int width = texture.Width(), height = texture.Height();
    // Texel centres at half steps; y counted from the bottom row.
    const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width) - 0.5f;
    const float y = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height) - 0.5f;
    const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, height - 1);
    const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const float fx = std::clamp(x - static_cast<float>(x0), 0.0f, 1.0f);
    const float fy = std::clamp(y - static_cast<float>(y0), 0.0f, 1.0f);
    auto at = [&](int px, int py) {
        // GetPixel takes rows from the top while py counts from the bottom: with a height of 4, py
        // = 0 reads row 3.
        const Render::Color32 c = texture.GetPixel(px, height - 1 - py);
        return std::array<float, 4>{static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                                    static_cast<float>(c.a)};
    };
    const auto a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
    std::array<float, 4> mixed{};
    for (std::size_t i = 0; i < 4; ++i) {
        const float bottom = a[i] + (b[i] - a[i]) * fx, top = c[i] + (d[i] - c[i]) * fx;
        // Rounding comes before the integer casts below, which would otherwise cut 127.6 down to
        // 127.
        mixed[i] = std::round(bottom + (top - bottom) * fy);  // stored as bytes
    }
    return Render::Color::FromBytes(static_cast<int>(mixed[0]), static_cast<int>(mixed[1]), static_cast<int>(mixed[2]),
                                    static_cast<int>(mixed[3]));
}

}  // namespace

void MeshGraphics::Awake() {
    EnsureRenderer();
    // A tile map on the same node may have drawn first: what it drew stays.
    if (_offset > 0 || !_vertices.empty()) return;
    const auto size = static_cast<std::size_t>(std::max(0, _defaultMeshSize));
    _vertices.assign(size, {});
    _uv.assign(size, {});
    // Only whole quads get indices: a size of 10 gives 10 vertices but 10 / 4 * 6 = 12 indices,
    // enough for two quads.
    _triangles.assign(size / 4 * 6, 0);
}

// Every method that touches the renderer calls this first, so drawing also works before Awake has
// run.
void MeshGraphics::EnsureRenderer() {
    if (_renderer != nullptr) return;
    _renderer = GetNode().GetComponent<Render::MeshRenderer>();
    if (_renderer == nullptr) _renderer = &GetNode().AddComponent<Render::MeshRenderer>();
}

void MeshGraphics::DrawSprite(const Render::Sprite& sprite, TileRect screenRect, TileRect sourceRect,
                              bool flipHorizontal, bool flipVertical, bool rotate) {
    EnsureRenderer();
    if (!_materialInstalled) {
        _material = std::make_shared<Render::Material>(_shader);
        _texture = sprite.GetTexture();
        _material->SetTexture("_MainTex", _texture);
        // The shader's own tint is kept where it has one; only its alpha is replaced by the
        // setting.
        Render::Color color = _material->HasProperty("_Color") ? _material->GetColor("_Color") : Render::Color::White();
        color.a = _defaultAlpha;
        _material->SetColor("_Color", color);
        _renderer->SetSharedMaterial(_material);
        _renderer->SetTexture(_texture);
        _renderer->SetColor(color);
        _materialInstalled = true;
    }
    const auto i = static_cast<std::size_t>(_offset);
    // One growth step is enough, because quads are added one at a time and at least four vertices
    // are gained. From 10 vertices, quad 2 needs 12 and the array grows by max(4, 2) to 14.
    if (_vertices.size() < 4 * i + 4) {
        _vertices.resize(_vertices.size() + std::max<std::size_t>(4, _vertices.size() / 4));
        _uv.resize(_vertices.size());
    }
    if (_triangles.size() < 6 * i + 6) {
        // Dividing by 12 before multiplying by 3 keeps the growth in whole triangles: 48 indices
        // grow by 12.
        _triangles.resize(_triangles.size() + std::max<std::size_t>(6, (_triangles.size() / 12) * 3));
    }
    const float xMin = screenRect.x, yMin = screenRect.y;
    const float xMax = screenRect.x + screenRect.width, yMax = screenRect.y + screenRect.height;
    _vertices[4 * i] = {xMin, yMin};
    _vertices[4 * i + 1] = {xMax, yMin};
    _vertices[4 * i + 2] = {xMin, yMax};
    _vertices[4 * i + 3] = {xMax, yMax};

    // The texture's rows run top down: a point `up` pixels above the rectangle's bottom edge is on row
    // rect.y + rect.height − up.
    const Render::PixelRect rect = sprite.TextureRect();
    // The coordinates are fractions of the texture being shown, which is the installed one, so its
    // size is used.
    const auto* texture = _texture ? _texture.get() : sprite.GetTexture().get();
    const auto width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    auto uv = [&](float across, float up) {
        return Render::Vector2{(static_cast<float>(rect.x) + across) / width,
                               (static_cast<float>(rect.y + rect.height) - up) / height};
    };
    const float sxMin = sourceRect.x, syMin = sourceRect.y;
    const float sxMax = sourceRect.x + sourceRect.width, syMax = sourceRect.y + sourceRect.height;
    std::array<Render::Vector2, 4> corners{uv(sxMin, syMin), uv(sxMax, syMin), uv(sxMin, syMax), uv(sxMax, syMax)};
    if (flipHorizontal) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    if (flipVertical) {
        std::swap(corners[0], corners[2]);
        std::swap(corners[1], corners[3]);
    }
    // The turn works on corners that are already flipped, so the order counts. Alone it gives the
    // upper-left vertex the picture's lower-left corner; after a horizontal flip that vertex gets
    // the lower-right one.
    if (rotate) corners = {corners[1], corners[3], corners[0], corners[2]};
    std::copy(corners.begin(), corners.end(), _uv.begin() + static_cast<std::ptrdiff_t>(4 * i));

    const int first = static_cast<int>(4 * i);
    // Both triangles run clockwise with y up; quad 1 gets 4, 6, 5 and 6, 7, 5.
    const std::array<int, 6> indices{first, first + 2, first + 1, first + 2, first + 3, first + 1};
    std::copy(indices.begin(), indices.end(), _triangles.begin() + static_cast<std::ptrdiff_t>(6 * i));
    ++_offset;
}

void MeshGraphics::UpdateMesh() {
    const auto quads = static_cast<std::size_t>(_offset);
    // Removes what a longer earlier cycle left behind. With three quads now, vertices from 12 and
    // indices from 18 become zero; the spare triangles then use vertex 0 three times and cover no
    // area. Their texture coordinates can stay, since no visible triangle reads them.
    std::fill(_vertices.begin() + static_cast<std::ptrdiff_t>(std::min(_vertices.size(), 4 * quads)), _vertices.end(),
              Render::Vector2{});
    std::fill(_triangles.begin() + static_cast<std::ptrdiff_t>(std::min(_triangles.size(), 6 * quads)),
              _triangles.end(), 0);
    EnsureRenderer();
    Render::Mesh& mesh = _renderer->GetMesh();
    mesh.Clear();
    mesh.SetVertices(_vertices);
    mesh.SetUvs(_uv);
    mesh.SetTriangles(_triangles);
}

void MeshGraphics::OverlayColors(const Render::Texture* overlay) {
    EnsureRenderer();
    Render::Mesh& mesh = _renderer->GetMesh();
    const auto& vertices = mesh.Vertices();
    // White is uploaded for a null overlay too, which replaces the tint of an earlier call.
    std::vector<Render::Color> colors(vertices.size(), Render::Color::White());
    if (overlay != nullptr) {
        const Render::Rect bounds = mesh.Bounds();
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // Bounds with no width or height give 0 instead of a division by zero.
            const float u = bounds.width > 0 ? vertices[i].x / bounds.width : 0;
            const float v = bounds.height > 0 ? vertices[i].y / bounds.height : 0;
            colors[i] = Sample(*overlay, u, v);
        }
    }
    mesh.SetColors(std::move(colors));
}

}  // namespace Tidewell::Game
