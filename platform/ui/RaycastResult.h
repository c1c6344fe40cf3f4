#pragma once
// One graphic under a screen point, with where it sorts: results compare by sorting layer rank, then
// order, then the canvas's enable sequence, then draw sequence; the greatest is on top.
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/render/Vector2.h"

#include <cstdint>
#include <tuple>

namespace UI {

class Graphic;

struct RaycastResult {
    Engine::Ref<Engine::Node> node;  // the graphic's node
    Engine::Ref<Graphic> graphic;
    Render::Vector2 screenPosition;
    int layerRank = 0;
    int order = 0;
    std::uint64_t canvasSequence = 0;
    std::uint64_t drawSequence = 0;

    Engine::Node* Node() const { return node.Get(); }
    bool Valid() const { return node.Get() != nullptr; }
    // Draws above `other`.
    bool Above(const RaycastResult& other) const {
        return std::tie(layerRank, order, canvasSequence, drawSequence) >
               std::tie(other.layerRank, other.order, other.canvasSequence, other.drawSequence);
    }
};

}  // namespace UI
