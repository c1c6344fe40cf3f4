#pragma once
// Everything one frame draws, collected from every source and then sorted once:
// by sorting layer (its place in SortingLayers), by order inside the layer, then by submission.
//     list.PushClip({0, 100, 720, 800});          // a scroll view's viewport
//     list.Quad({SortingLayers::UiId, 5}, quad);
//     list.PopClip();
// Commands carry the clip rectangle in force when they were submitted, so sorting never moves
// anything out of its clip. A mesh that its owner keeps from frame to frame is checked once and then
// shared by the lists that draw it, not copied:
//     _strip = Render::DrawList::Check(std::move(mesh));  // when it changes
//     list.Mesh(order, _strip);                          // every frame
#include "platform/render/DrawCommands.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace Render {

using SharedMesh = std::shared_ptr<const MeshDraw>;

// A mesh found to be triangles of its vertices when it was made; it never changes after that.
class CheckedMesh {
public:
    CheckedMesh() = default;
    const MeshDraw* Get() const { return _mesh.get(); }
    explicit operator bool() const { return _mesh != nullptr; }

private:
    friend class DrawList;
    SharedMesh _mesh;
};

struct DrawCommand {
    int layerRank = 0;
    int order = 0;
    std::uint64_t sequence = 0;
    std::optional<PixelRect> clip;
    std::variant<QuadDraw, MeshDraw, TextDraw, SharedMesh, DistortDraw> item;

    // The mesh it draws, copied or shared; null for a quad or a text.
    const MeshDraw* Mesh() const;
    // Where it sorts, what it draws and its clip; not when it was submitted.
    bool SameDrawing(const DrawCommand& other) const;
};

class DrawList {
public:
    void Clear();

    void Quad(DrawOrder order, QuadDraw quad);
    void Mesh(DrawOrder order, MeshDraw mesh);
    // Empty for a mesh with nothing to draw, or (logged) one that is not triangles of its vertices.
    static CheckedMesh Check(MeshDraw mesh);
    // An empty one draws nothing.
    void Mesh(DrawOrder order, const CheckedMesh& mesh);
    // Becomes a mesh: a strip of the given widths, mitred at the corners. Fewer than two points draw nothing.
    void Line(DrawOrder order, std::span<const Vector2> points, const LineStyle& style);
    // The mesh Line adds (no vertices for fewer than two distinct points), for a caller that keeps it.
    static MeshDraw LineMesh(std::span<const Vector2> points, const LineStyle& style);
    void Text(DrawOrder order, TextDraw text);
    // Like a mesh; one without a normal map draws nothing and is not added.
    void Distort(DrawOrder order, DistortDraw distort);

    // Later commands are clipped to `rect`, within the clip already in force, until the matching PopClip.
    void PushClip(PixelRect rect);
    // An unmatched PopClip is a programming error.
    void PopClip();
    std::optional<PixelRect> CurrentClip() const;

    // Stable: equal keys keep their submission order.
    void Sort();
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    // For a pass over the sorted list that changes what commands draw, never their number or order.
    std::span<DrawCommand> EditCommands() { return _commands; }
    std::size_t Size() const { return _commands.size(); }
    // The same commands in the same order (what a frame drawn from either shows, for the same textures).
    bool SameDrawing(const DrawList& other) const;

private:
    struct SortKey {
        int layerRank;
        int order;
        std::uint64_t sequence;
        std::size_t index;
    };

    template <class Item>
    void Add(DrawOrder order, Item&& item);
    static bool ValidMesh(const MeshDraw& mesh);
    int RankOf(int layer);

    std::vector<DrawCommand> _commands;
    std::vector<PixelRect> _clips;
    std::uint64_t _sequence = 0;
    // Kept between frames so sorting allocates nothing once the list has its size.
    std::vector<SortKey> _keys;
    std::vector<DrawCommand> _sorted;
    // The last layer's rank: most commands in a row share a layer.
    int _rankedLayer = -1;
    int _rank = 0;
};

}  // namespace Render
