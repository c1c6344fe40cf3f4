#pragma once
// The placement of an interface element inside its parent's rectangle: every node of a canvas has one.
// Local space is y up with the origin at the element's pivot.
// - Anchors (min, max) are fractions of the parent's rect; where they coincide the element keeps its
//   size (size delta), where they differ it stretches with the parent (size delta adds to the span).
// - The anchored position is the pivot's offset from the anchor point (the anchors blended by the
//   pivot); offsets min/max are the corners' distances from their anchors.
// - The rect is recomputed from the parent whenever it is asked for; the node's local position is
//   written from the anchored position when a field changes, when the canvas lays out (each frame,
//   before drawing and before routing the pointer) and before world or screen queries. Moving the
//   node itself (a tween of its local position) moves the anchored position by as much, as if set.
//   Scale and rotation stay the node's own.
//     auto& rect = UI::RectTransform::Ensure(node);
//     rect.SetAnchors({0, 1}, {1, 1});          // pinned to the top, stretched across
//     rect.SetSizeDelta({-40, 120});            // 20 pixels in from each side, 120 tall
//     rect.SetAnchoredPosition({0, -30});
// A root canvas drives its own rect (the screen's size in canvas units, centred).
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Vector2.h"
#include "platform/ui/DrivenTracker.h"
#include "platform/ui/LocalRect.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Node;
}

namespace UI {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Engine::Component {
public:
    // The node's rect transform, added when it has none.
    static RectTransform& Ensure(Engine::Node& node);
    // A new child node with a rect transform.
    static RectTransform& CreateChild(Engine::Node& parent, std::string name);

    Render::Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Render::Vector2 anchor);
    Render::Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Render::Vector2 anchor);
    void SetAnchors(Render::Vector2 min, Render::Vector2 max);
    Render::Vector2 Pivot() const { return _pivot; }
    // The anchored position is kept, so the rect moves around the new pivot.
    void SetPivot(Render::Vector2 pivot);
    Render::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Render::Vector2 position);
    Render::Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Render::Vector2 size);
    Render::Vector2 OffsetMin() const;
    void SetOffsetMin(Render::Vector2 offset);
    Render::Vector2 OffsetMax() const;
    void SetOffsetMax(Render::Vector2 offset);

    // In local space, from the parent's rect as it is now.
    LocalRect Rect() const;
    Render::Vector2 Size() const { return Rect().Size(); }
    // The parent's rect in the parent's local space: the canvas's own for a root canvas, empty for an
    // element whose parent has no rect transform.
    LocalRect ParentRect() const;

    // Sets the size along an axis keeping the anchors (size delta adjusts to the parent's span).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the element to one edge of its parent: anchors on that edge, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in the world: bottom-left, top-left, top-right, bottom-right.
    std::array<Engine::Vector3, 4> WorldCorners() const;
    std::array<Render::Vector2, 4> LocalCorners() const;
    Engine::Vector3 LocalToWorld(Render::Vector2 local) const;
    Render::Vector2 WorldToLocal(Engine::Vector3 world) const;
    // Another element's local point in this element's local space.
    Render::Vector2 FromLocalOf(const RectTransform& other, Render::Vector2 otherLocal) const;

    // Screen points are target pixels (x right, y down), through this element's canvas (its camera in
    // screen-space-camera mode). Without a canvas above, the screen is taken as canvas space.
    Render::Vector2 LocalToScreen(Render::Vector2 local) const;
    std::optional<Render::Vector2> ScreenToLocal(Render::Vector2 screen) const;
    bool ContainsScreenPoint(Render::Vector2 screen) const;
    // The element's rect on screen: the bounds of its corners.
    struct ScreenBounds {
        Render::Vector2 min;
        Render::Vector2 max;
        Render::Vector2 Center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    };
    ScreenBounds ScreenRect() const;

    // The nearest enabled canvas on this node or above; null outside any.
    Canvas* GetCanvas() const;

    // Writes the node's local position for the current parent rect, for this element and every one
    // above it, top first (world queries call it themselves).
    void RefreshPlacement() const;

    // Who drives what (see DrivenTracker).
    DrivenProperties Driven() const;

    // For the canvas's layout walk: the placement from a parent rect known to the caller; `belowRoot` when
    // the caller knows the node is below an enabled root canvas, so it cannot be a root canvas itself.
    LocalRect RectFor(const LocalRect& parentRect) const;
    void ApplyPlacement(const LocalRect& parentRect, bool belowRoot = false) const;

private:
    friend class DrivenTracker;

    // A move of the node's own local position since the last write becomes part of the anchored position.
    void AdoptNodeMove() const;
    Render::Vector2 AnchorReference(const LocalRect& parentRect) const;
    void Changed();

    Render::Vector2 _anchorMin{0.5f, 0.5f};
    Render::Vector2 _anchorMax{0.5f, 0.5f};
    Render::Vector2 _pivot{0.5f, 0.5f};
    Render::Vector2 _sizeDelta{100, 100};
    mutable Render::Vector2 _anchoredPosition;
    mutable Render::Vector2 _written;  // the local position last written
    mutable bool _writtenValid = false;
    std::vector<std::pair<const DrivenTracker*, DrivenProperties>> _drivers;
};

}  // namespace UI
