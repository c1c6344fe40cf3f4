/*
 * Places interface elements from anchors, pivot, anchored position and size delta, and converts
 * points between local, world and screen space. Sizes are worked out on demand by walking up the
 * parents to a root canvas, while positions are pushed into the node by ApplyPlacement. Setters
 * first take in any move made on the node directly, then store their field and write the node
 * again. World and screen queries refresh the ancestors' placement before they read transforms.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Node.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace UI {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

RectTransform* RectOf(const Engine::Node* node) {
    return node != nullptr ? node->GetComponent<RectTransform>() : nullptr;
}

// The root canvas on this node, if the node is one.
Canvas* RootCanvasOn(const Engine::Node& node) {
    // A canvas that is disabled or not a root is passed over, and its element is then sized and
    // placed like any other.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Canvas* canvas = Engine::ComponentCast<Canvas>(node.ComponentAt(i));
        if (canvas != nullptr && canvas->Enabled() && canvas->IsRootCanvas()) return canvas;
    }
    return nullptr;
}

}  // namespace

RectTransform& RectTransform::Ensure(Engine::Node& node) {
    if (auto* rect = node.GetComponent<RectTransform>()) return *rect;
    return node.AddComponent<RectTransform>();
}

RectTransform& RectTransform::CreateChild(Engine::Node& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
}

// Writes this node only. Descendants keep their old local positions until the next layout or a
// RefreshPlacement of their own.
void RectTransform::Changed() { ApplyPlacement(ParentRect()); }

void RectTransform::SetAnchorMin(Render::Vector2 anchor) {
    AdoptNodeMove();
    _anchorMin = anchor;
    Changed();
}

void RectTransform::SetAnchorMax(Render::Vector2 anchor) {
    AdoptNodeMove();
    _anchorMax = anchor;
    Changed();
}

void RectTransform::SetAnchors(Render::Vector2 min, Render::Vector2 max) {
    AdoptNodeMove();
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Render::Vector2 pivot) {
    AdoptNodeMove();
    // With stretched anchors the anchor point moves too: in a parent spanning -200 to 200 with
    // anchors 0 and 1, going from pivot 0.5 to 0 takes it from 0 to -200.
    _pivot = pivot;
    Changed();
}

Render::Vector2 RectTransform::AnchoredPosition() const {
    AdoptNodeMove();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Render::Vector2 position) {
    // Must come before the assignment: a pending node move of 5 would otherwise be added to the
    // new position when Changed adopts it.
    AdoptNodeMove();
    _anchoredPosition = position;
    Changed();
}

void RectTransform::SetSizeDelta(Render::Vector2 size) {
    AdoptNodeMove();
    _sizeDelta = size;
    Changed();
}

// offsetMin = anchoredPosition - sizeDelta × pivot; offsetMax = anchoredPosition + sizeDelta × (1 - pivot).
Render::Vector2 RectTransform::OffsetMin() const {
    AdoptNodeMove();
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

void RectTransform::SetOffsetMin(Render::Vector2 offset) {
    const Render::Vector2 current = OffsetMin();
    // Moves the minimum corner and leaves the maximum where it is. With pivot 0.5, size delta 100
    // and position 0 the offset is -50; setting -30 is a change of 20, giving size delta 80 and
    // position 10, so the corners are at -30 and still 50.
    const Render::Vector2 change = offset - current;
    _sizeDelta -= change;
    _anchoredPosition += Render::Vector2{change.x * (1 - _pivot.x), change.y * (1 - _pivot.y)};
    Changed();
}

Render::Vector2 RectTransform::OffsetMax() const {
    AdoptNodeMove();
    return {_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x), _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMax(Render::Vector2 offset) {
    const Render::Vector2 current = OffsetMax();
    // Mirror of SetOffsetMin: the size grows by the change and the position by the pivot's share
    // of it, so the minimum corner stays.
    const Render::Vector2 change = offset - current;
    _sizeDelta += change;
    _anchoredPosition += Render::Vector2{change.x * _pivot.x, change.y * _pivot.y};
    Changed();
}

LocalRect RectTransform::RectFor(const LocalRect& parentRect) const {
    // Anchors 0 and 1 in a parent 400 wide with size delta -40 give a width of 360; pivot 0.5 then
    // puts the left side at -180.
    const float width = (_anchorMax.x - _anchorMin.x) * parentRect.width + _sizeDelta.x;
    const float height = (_anchorMax.y - _anchorMin.y) * parentRect.height + _sizeDelta.y;
    return {-_pivot.x * width, -_pivot.y * height, width, height};
}

LocalRect RectTransform::Rect() const {
    // Ends the recursion: each element asks its parent's Rect, up to a root canvas or a parent
    // without a rect transform.
    if (Canvas* canvas = RootCanvasOn(GetNode())) {
        const Render::Vector2 size = canvas->Size();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    return RectFor(ParentRect());
}

LocalRect RectTransform::ParentRect() const {
    if (const RectTransform* parent = RectOf(GetNode().Parent())) return parent->Rect();
    return {};
}

Render::Vector2 RectTransform::AnchorReference(const LocalRect& parentRect) const {
    const float x = parentRect.x + Lerp(_anchorMin.x, _anchorMax.x, _pivot.x) * parentRect.width;
    const float y = parentRect.y + Lerp(_anchorMin.y, _anchorMax.y, _pivot.y) * parentRect.height;
    return {x, y};
}

void RectTransform::AdoptNodeMove() const {
    const Engine::Vector3 local = GetNode().LocalPosition();
    // The first call only takes a baseline, so a position the node had before does not count as a
    // move.
    if (!_writtenValid) {
        _written = {local.x, local.y};
        _writtenValid = true;
        return;
    }
    // The comparison is exact because ApplyPlacement records the very values it wrote; a
    // difference means someone else moved the node.
    if (local.x != _written.x || local.y != _written.y) {
        _anchoredPosition += Render::Vector2{local.x - _written.x, local.y - _written.y};
        _written = {local.x, local.y};
    }
}

void RectTransform::ApplyPlacement(const LocalRect& parentRect, bool belowRoot) const {
    AdoptNodeMove();
    // A root canvas places its own node.
    if (!belowRoot && RootCanvasOn(GetNode()) != nullptr) return;
    const Render::Vector2 position = AnchorReference(parentRect) + _anchoredPosition;
    Engine::Node& node = GetNode();
    const Engine::Vector3 local = node.LocalPosition();
    // Skips the write when nothing changed, and keeps the node's own z.
    if (local.x != position.x || local.y != position.y) node.SetLocalPosition({position.x, position.y, local.z});
    // Recorded so that the next AdoptNodeMove does not take this write for an outside move.
    _written = position;
}

void RectTransform::RefreshPlacement() const {
    std::vector<const RectTransform*> chain;
    // Collects the elements from this one upwards. The root canvas is placed first; a node without
    // a rect transform ends the walk, and nothing above it is refreshed.
    for (const Engine::Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
        if (Canvas* canvas = RootCanvasOn(*node)) {
            canvas->UpdatePlacement();
            break;
        }
        const RectTransform* rect = RectOf(node);
        if (rect == nullptr) break;
        chain.push_back(rect);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ApplyPlacement((*it)->ParentRect());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    AdoptNodeMove();
    const LocalRect parent = ParentRect();
    if (axis == Axis::Horizontal) {
        // Inverts RectFor: for a size of 300 in a parent 400 wide with anchors 0 and 1, size delta
        // becomes -100.
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    AdoptNodeMove();
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    // The references pick the axis, so the other axis keeps its anchors, size and position.
    float& anchorMin = vertical ? _anchorMin.y : _anchorMin.x;
    float& anchorMax = vertical ? _anchorMax.y : _anchorMax.x;
    float& sizeDelta = vertical ? _sizeDelta.y : _sizeDelta.x;
    float& position = vertical ? _anchoredPosition.y : _anchoredPosition.x;
    const float pivot = vertical ? _pivot.y : _pivot.x;
    anchorMin = anchor;
    anchorMax = anchor;
    sizeDelta = size;
    // With pivot 0.5, inset 10 and size 50, the left edge gives 10 + 25 = 35 and the right edge
    // -10 - 25 = -35, as positions count from the anchored edge.
    position = end ? -inset - size * (1 - pivot) : inset + size * pivot;
    Changed();
}

std::array<Render::Vector2, 4> RectTransform::LocalCorners() const {
    const LocalRect rect = Rect();
    return {{{rect.XMin(), rect.YMin()},
             {rect.XMin(), rect.YMax()},
             {rect.XMax(), rect.YMax()},
             {rect.XMax(), rect.YMin()}}};
}

std::array<Engine::Vector3, 4> RectTransform::WorldCorners() const {
    // TransformPoint reads node positions, which may be stale until refreshed.
    RefreshPlacement();
    const auto local = LocalCorners();
    std::array<Engine::Vector3, 4> world;
    for (std::size_t i = 0; i < 4; ++i) world[i] = GetNode().TransformPoint({local[i].x, local[i].y, 0});
    return world;
}

Engine::Vector3 RectTransform::LocalToWorld(Render::Vector2 local) const {
    RefreshPlacement();
    return GetNode().TransformPoint({local.x, local.y, 0});
}

Render::Vector2 RectTransform::WorldToLocal(Engine::Vector3 world) const {
    RefreshPlacement();
    const Engine::Vector3 local = GetNode().InverseTransformPoint(world);
    return {local.x, local.y};
}

Render::Vector2 RectTransform::FromLocalOf(const RectTransform& other, Render::Vector2 otherLocal) const {
    // Going through world space lets the two elements sit under different parents.
    return WorldToLocal(other.LocalToWorld(otherLocal));
}

Render::Vector2 RectTransform::LocalToScreen(Render::Vector2 local) const {
    const Engine::Vector3 world = LocalToWorld(local);
    if (const Canvas* canvas = GetCanvas()) return canvas->WorldToScreen(world);
    return {world.x, Canvas::ScreenSize().y - world.y};
}

std::optional<Render::Vector2> RectTransform::ScreenToLocal(Render::Vector2 screen) const {
    RefreshPlacement();
    Engine::Vector3 world{screen.x, Canvas::ScreenSize().y - screen.y, 0};
    if (const Canvas* canvas = GetCanvas()) world = canvas->ScreenToWorld(screen);
    const Render::Vector2 local = WorldToLocal(world);
    // A point that cannot be mapped to finite coordinates gives no result, which
    // ContainsScreenPoint treats as outside.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    return local;
}

bool RectTransform::ContainsScreenPoint(Render::Vector2 screen) const {
    const auto local = ScreenToLocal(screen);
    return local && Rect().Contains(*local);
}

RectTransform::ScreenBounds RectTransform::ScreenRect() const {
    // Starts inside out so the first corner sets both ends. For a rotated element the result is
    // the box around it.
    ScreenBounds bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Render::Vector2& corner : LocalCorners()) {
        const Render::Vector2 screen = LocalToScreen(corner);
        bounds.min = {std::min(bounds.min.x, screen.x), std::min(bounds.min.y, screen.y)};
        bounds.max = {std::max(bounds.max.x, screen.x), std::max(bounds.max.y, screen.y)};
    }
    return bounds;
}

Canvas* RectTransform::GetCanvas() const {
    for (const Engine::Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
        // Unlike RootCanvasOn, this accepts nested canvases too.
        for (Canvas* canvas : node->GetComponents<Canvas>()) {
            if (canvas->Enabled()) return canvas;
        }
    }
    return nullptr;
}

DrivenProperties RectTransform::Driven() const {
    DrivenProperties all = DrivenProperties::None;
    for (const auto& [driver, properties] : _drivers) all = all | properties;
    return all;
}

void DrivenTracker::Add(const void* driver, RectTransform& rect, DrivenProperties properties) {
    (void)driver;
    if (!Any(properties)) return;
    // One entry per tracker: adding again widens its properties without a second reference in
    // `_rects`.
    for (auto& [tracker, recorded] : rect._drivers) {
        if (tracker == this) {
            recorded = recorded | properties;
            return;
        }
    }
    rect._drivers.emplace_back(this, properties);
    _rects.emplace_back(rect);
}

void DrivenTracker::Clear() {
    for (const auto& ref : _rects) {
        // Rects that no longer exist are skipped, and other trackers' entries stay.
        if (RectTransform* rect = ref.Get()) {
            std::erase_if(rect->_drivers, [this](const auto& entry) { return entry.first == this; });
        }
    }
    _rects.clear();
}

}  // namespace UI
