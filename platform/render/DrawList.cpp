/*
 * Turns each submission into a DrawCommand stamped with its layer's rank, a running sequence
 * number and a copy of the clip in force, then orders the commands by those stamps. Meshes and
 * distortions are checked before they get in, lines are first built into triangle strips, and
 * submissions with nothing to draw are dropped. The clip stack matters only while submitting,
 * since a command keeps its own copy. Clear starts a new frame; Sort belongs after the last
 * submission and before lists are compared, because SameDrawing pairs commands by position.
 */
#include "platform/render/DrawList.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Render {

namespace {

// Limits how far a sharp corner may stick out: at most four times the line's half width.
constexpr float MaxMiter = 4;

// The unit vector at right angles to the step: (1, 0) gives (0, 1), which points down on screen.
// Equal points give a zero vector instead of a division by zero.
Vector2 Normal(Vector2 from, Vector2 to) {
    const Vector2 direction = to - from;
    const float length = direction.Length();
    if (length <= 0) return {0, 0};
    return {-direction.y / length, direction.x / length};
}

// Whether the indices make triangles of the vertices; a list that does not is logged.
bool AreTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    // Too few indices count as nothing to draw, so this case is not logged.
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

const MeshDraw* DrawCommand::Mesh() const {
    if (const auto* mesh = std::get_if<MeshDraw>(&item)) return mesh;
    if (const auto* shared = std::get_if<SharedMesh>(&item)) return shared->get();
    return nullptr;
}

// Meshes are compared by content, so a copied mesh equals a shared one with the same triangles.
// Comparing the variants directly would tell those two apart, and would compare shared meshes by
// address. The pointer test spares a kept mesh the walk over its vertices.
bool DrawCommand::SameDrawing(const DrawCommand& other) const {
    if (layerRank != other.layerRank || this->order != other.order || clip != other.clip) return false;
    const MeshDraw* mesh = Mesh();
    const MeshDraw* otherMesh = other.Mesh();
    if (mesh != nullptr || otherMesh != nullptr)
        return mesh != nullptr && otherMesh != nullptr && (mesh == otherMesh || *mesh == *otherMesh);
    return item == other.item;
}

// Also drops clips left on the stack, so a push without its pop cannot clip the next frame. The
// vectors keep their capacity.
void DrawList::Clear() {
    _commands.clear();
    _clips.clear();
    _sequence = 0;
    _rankedLayer = -1;
}

int DrawList::RankOf(int layer) {
    if (layer != _rankedLayer) {
        _rank = SortingLayers::Rank(layer);
        _rankedLayer = layer;
    }
    return _rank;
}

template <class Item>
void DrawList::Add(DrawOrder order, Item&& item) {
    const int rank = RankOf(order.layer);
    _commands.push_back(DrawCommand{rank, order.order, _sequence++, CurrentClip(), std::forward<Item>(item)});
}

void DrawList::Quad(DrawOrder order, QuadDraw quad) { Add(order, std::move(quad)); }

bool DrawList::ValidMesh(const MeshDraw& mesh) { return AreTriangles(mesh.vertices, mesh.indices); }

void DrawList::Mesh(DrawOrder order, MeshDraw mesh) {
    if (ValidMesh(mesh)) Add(order, std::move(mesh));
}

CheckedMesh DrawList::Check(MeshDraw mesh) {
    CheckedMesh checked;
    if (ValidMesh(mesh)) checked._mesh = std::make_shared<const MeshDraw>(std::move(mesh));
    return checked;
}

// Copies only the shared pointer, so the command keeps this mesh alive even if the owner replaces
// its own before the frame is drawn.
void DrawList::Mesh(DrawOrder order, const CheckedMesh& mesh) {
    if (mesh) Add(order, mesh._mesh);
}

void DrawList::Distort(DrawOrder order, DistortDraw distort) {
    if (!distort.normalMap || !AreTriangles(distort.vertices, distort.indices)) return;
    Add(order, std::move(distort));
}

void DrawList::Text(DrawOrder order, TextDraw text) {
    if (text.text.empty()) return;
    Add(order, std::move(text));
}

// Skips the triangle check, since LineMesh makes only indices that fit its vertices.
void DrawList::Line(DrawOrder order, std::span<const Vector2> input, const LineStyle& style) {
    MeshDraw mesh = LineMesh(input, style);
    if (!mesh.vertices.empty()) Add(order, std::move(mesh));
}

MeshDraw DrawList::LineMesh(std::span<const Vector2> input, const LineStyle& style) {
    // Repeated points have no direction; drop them.
    std::vector<Vector2> points;
    points.reserve(input.size());
    for (Vector2 point : input) {
        // Measured from the last point kept, not the last one given, so tiny steps add up: of x =
        // 0, 0.00006 and 0.00012, the second is dropped and the third kept.
        if (points.empty() || (point - points.back()).Length() > 1e-4f) points.push_back(point);
    }
    const bool loop = style.loop && points.size() > 2;
    // A loop given with its first point repeated at the end would have a closing segment without
    // direction. A square given as five points becomes four.
    if (loop && (points.front() - points.back()).Length() <= 1e-4f) points.pop_back();
    const std::size_t count = points.size();
    if (count < 2) return {};

    std::vector<float> along(count, 0);
    for (std::size_t i = 1; i < count; ++i) along[i] = along[i - 1] + (points[i] - points[i - 1]).Length();
    const float total = along.back() + (loop ? (points.front() - points.back()).Length() : 0);

    MeshDraw mesh;
    // A loop gets one more row at its first point, with t = 1. Joining back to row 0 instead would
    // run colour, width and uv backwards over the closing segment.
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
        // Where the line turns straight back, the two normals cancel out and their sum has no
        // direction, so the incoming normal is used.
        miter = length > 1e-6f ? miter * (1.0f / length) : before;
        const float cosine = miter.x * after.x + miter.y * after.y;
        // Dividing by the cosine keeps both segments at full width through the corner. At a right
        // angle the cosine is about 0.707, so the offset grows by 1.414; on a straight run it
        // stays 1.
        const float scale = cosine > 1.0f / MaxMiter ? 1.0f / cosine : MaxMiter;
        // The share of the length covered so far: segments of 10 and 30 give t = 0, 0.25 and 1. A
        // loop's extra row has i = 0, so its 1 must be set explicitly.
        const float t = total > 0 ? (row == count ? 1.0f : along[i] / total) : 0;
        const float half = (style.startWidth + (style.endWidth - style.startWidth) * t) * 0.5f * scale;
        const Color color = Mix(style.startColor, style.endColor, t);
        mesh.vertices.push_back({points[i] + miter * half, color, {t, 0}});
        mesh.vertices.push_back({points[i] - miter * half, color, {t, 1}});
    }
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        const int a = static_cast<int>(row * 2);
        // Two triangles between neighbouring rows, sharing the edge a + 1 to a + 2: rows 0 and 1
        // give 0, 1, 2 and 2, 1, 3.
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    return mesh;
}

// Each push adds exactly one entry, already cut to the outer clip, so the top entry alone is the
// clip in force and one pop restores the outer one.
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
    // Commands are large: sort small keys, then move each command once. Sequences are unique, so an unstable
    // sort of the keys keeps submission order. Most frames come in sorted already.
    _keys.clear();
    _keys.reserve(_commands.size());
    for (std::size_t i = 0; i < _commands.size(); ++i)
        _keys.push_back({_commands[i].layerRank, _commands[i].order, _commands[i].sequence, i});
    const auto before = [](const SortKey& a, const SortKey& b) {
        if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    };
    if (std::is_sorted(_keys.begin(), _keys.end(), before)) return;
    std::sort(_keys.begin(), _keys.end(), before);
    _sorted.clear();
    _sorted.reserve(_commands.size());
    // The keys hold indices into _commands, so that vector must stay as it is until every command
    // has been moved out.
    for (const SortKey& key : _keys) _sorted.push_back(std::move(_commands[key.index]));
    _commands.swap(_sorted);
    _sorted.clear();
}

bool DrawList::SameDrawing(const DrawList& other) const {
    if (_commands.size() != other._commands.size()) return false;
    for (std::size_t i = 0; i < _commands.size(); ++i)
        if (!_commands[i].SameDrawing(other._commands[i])) return false;
    return true;
}

}  // namespace Render
