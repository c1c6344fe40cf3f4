#include "platform/render/DrawList.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Render {

namespace {

constexpr float MaxMiter = 4;

Vector2 Normal(Vector2 from, Vector2 to) {
    const Vector2 direction = to - from;
    const float length = direction.Length();
    if (length <= 0) return {0, 0};
    return {-direction.y / length, direction.x / length};
}

// Whether the indices make triangles of the vertices; a list that does not is logged.
bool AreTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.size() < 3) return false;
    const auto count = static_cast<int>(vertices.size());
    const bool valid = indices.size() % 3 == 0 &&
                       std::all_of(indices.begin(), indices.end(), [&](int i) { return i >= 0 && i < count; });
    if (!valid) {
        Engine::Log::Error(
            "A mesh of {0} vertices with {1} indices that are not triangles of its vertices was not drawn", count,
            indices.size());
    }
    return valid;
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void DrawList::Clear() {
    _commands.clear();
    _clips.clear();
    _sequence = 0;
}

void DrawList::Add(DrawOrder order, std::variant<QuadDraw, MeshDraw, TextDraw, DistortDraw> item) {
    DrawCommand command;
    command.layerRank = SortingLayers::Rank(order.layer);
    command.order = order.order;
    command.sequence = _sequence++;
    command.clip = CurrentClip();
    command.item = std::move(item);
    _commands.push_back(std::move(command));
}

void DrawList::Quad(DrawOrder order, QuadDraw quad) { Add(order, std::move(quad)); }

void DrawList::Mesh(DrawOrder order, MeshDraw mesh) {
    if (!AreTriangles(mesh.vertices, mesh.indices)) return;
    Add(order, std::move(mesh));
}

void DrawList::Distort(DrawOrder order, DistortDraw distort) {
    if (!distort.normalMap || !AreTriangles(distort.vertices, distort.indices)) return;
    Add(order, std::move(distort));
}

void DrawList::Text(DrawOrder order, TextDraw text) {
    if (text.text.empty()) return;
    Add(order, std::move(text));
}

void DrawList::Line(DrawOrder order, std::span<const Vector2> input, const LineStyle& style) {
    MeshDraw mesh = LineMesh(input, style);
    if (!mesh.vertices.empty()) Add(order, std::move(mesh));
}

MeshDraw DrawList::LineMesh(std::span<const Vector2> input, const LineStyle& style) {
    // Repeated points have no direction; drop them.
    std::vector<Vector2> points;
    points.reserve(input.size());
    for (Vector2 point : input) {
        if (points.empty() || (point - points.back()).Length() > 1e-4f) points.push_back(point);
    }
    const bool loop = style.loop && points.size() > 2;
    if (loop && (points.front() - points.back()).Length() <= 1e-4f) points.pop_back();
    const std::size_t count = points.size();
    if (count < 2) return {};

    std::vector<float> along(count, 0);
    for (std::size_t i = 1; i < count; ++i) along[i] = along[i - 1] + (points[i] - points[i - 1]).Length();
    const float total = along.back() + (loop ? (points.front() - points.back()).Length() : 0);

    MeshDraw mesh;
    const std::size_t rows = loop ? count + 1 : count;
    mesh.vertices.reserve(rows * 2);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t i = row % count;
        const bool first = !loop && i == 0;
        const bool last = !loop && i == count - 1;
        const Vector2 before =
            first ? Normal(points[0], points[1]) : Normal(points[(i + count - 1) % count], points[i]);
        const Vector2 after = last ? before : Normal(points[i], points[(i + 1) % count]);
        Vector2 miter = before + after;
        float length = miter.Length();
        miter = length > 1e-6f ? miter * (1.0f / length) : before;
        const float cosine = miter.x * after.x + miter.y * after.y;
        const float scale = cosine > 1.0f / MaxMiter ? 1.0f / cosine : MaxMiter;
        const float t = total > 0 ? (row == count ? 1.0f : along[i] / total) : 0;
        const float half = (style.startWidth + (style.endWidth - style.startWidth) * t) * 0.5f * scale;
        const Color color = Mix(style.startColor, style.endColor, t);
        mesh.vertices.push_back({points[i] + miter * half, color, {t, 0}});
        mesh.vertices.push_back({points[i] - miter * half, color, {t, 1}});
    }
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        const int a = static_cast<int>(row * 2);
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    return mesh;
}

void DrawList::PushClip(PixelRect rect) {
    if (auto current = CurrentClip()) rect = rect.Intersect(*current);
    _clips.push_back(rect);
}

void DrawList::PopClip() {
    if (_clips.empty()) throw std::logic_error("DrawList::PopClip without a PushClip");
    _clips.pop_back();
}

std::optional<PixelRect> DrawList::CurrentClip() const {
    if (_clips.empty()) return std::nullopt;
    return _clips.back();
}

void DrawList::Sort() {
    std::stable_sort(_commands.begin(), _commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
}

}  // namespace Render
