#pragma once
// Everything one frame draws, collected from every source and then sorted once:
// by sorting layer (its place in SortingLayers), by order inside the layer, then by submission.
//     list.PushClip({0, 100, 720, 800});          // a scroll view's viewport
//     list.Quad({SortingLayers::UiId, 5}, quad);
//     list.PopClip();
// Commands carry the clip rectangle in force when they were submitted, so sorting never moves
// anything out of its clip.
#include "platform/render/DrawCommands.h"

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace Render {

struct DrawCommand {
    int layerRank = 0;
    int order = 0;
    std::uint64_t sequence = 0;
    std::optional<PixelRect> clip;
    std::variant<QuadDraw, MeshDraw, TextDraw, DistortDraw> item;
};

class DrawList {
public:
    void Clear();

    void Quad(DrawOrder order, QuadDraw quad);
    void Mesh(DrawOrder order, MeshDraw mesh);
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

private:
    void Add(DrawOrder order, std::variant<QuadDraw, MeshDraw, TextDraw, DistortDraw> item);

    std::vector<DrawCommand> _commands;
    std::vector<PixelRect> _clips;
    std::uint64_t _sequence = 0;
};

}  // namespace Render
