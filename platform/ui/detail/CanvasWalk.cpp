/*
 * Walks a root canvas's tree depth first, parents before children, either to draw it or to collect
 * what lies under a point. One Walker is built per call; a set _frame means drawing, null means
 * hit testing. Walk hands State down by copy, so a node's alpha, sorting, raycast and clip changes
 * reach its subtree but not its siblings. Draw walks also record each visited node's components in
 * a memo kept per canvas between frames and reused while the hierarchy revision stands still.
 */
#include "platform/ui/detail/CanvasWalk.h"

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasDrawContext.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace UI::detail {

// Scales first, then rotates, then moves; z is left out. The translation can be written straight
// in because neither factor has one. Scale 2 at position (10, 5) takes the point (1, 1) to (12,
// 7).
Render::Transform2D LocalAffine(const Engine::Node& node) {
    const Engine::Vector3 position = node.LocalPosition();
    const Engine::Vector3 scale = node.LocalScale();
    Render::Transform2D map = Render::Transform2D::Scaling({scale.x, scale.y});
    if (node.LocalRotation() != 0) map = Render::Transform2D::Rotation(node.LocalRotation()) * map;
    map.tx = position.x;
    map.ty = position.y;
    return map;
}

Render::Transform2D WorldAffine(const Engine::Node& node) {
    const Render::Transform2D local = LocalAffine(node);
    return node.Parent() != nullptr ? WorldAffine(*node.Parent()) * local : local;
}

// A point maps as x' = a*x + c*y + tx, y' = b*x + d*y + ty, so the translation is undone through
// the inverted linear part. Scale 2 with tx 10 inverts to scale 0.5 with tx -5, and 14 goes back
// to 2. A map with no inverse yields all zeros instead of a division by zero.
Render::Transform2D Inverse(const Render::Transform2D& m) {
    const float determinant = m.a * m.d - m.b * m.c;
    if (determinant == 0) return {0, 0, 0, 0, 0, 0};
    const float a = m.d / determinant, b = -m.b / determinant, c = -m.c / determinant, d = m.a / determinant;
    return {a, b, c, d, -(a * m.tx + c * m.ty), -(b * m.tx + d * m.ty)};
}

namespace {

// World (y up) to target pixels (y down) through an orthographic projection.
Render::Transform2D ScreenAffine(const Render::OrthoProjection& projection) {
    const float pixelsPerUnit = projection.PixelsPerUnit();
    const Render::Rect viewport = projection.ViewportPixels();
    // Puts the camera's position at the viewport's centre and flips y. With 100 pixels per unit,
    // an 800 by 600 viewport at (0, 0) and a camera at (1, 2), the translation is (300, 500), so
    // (1, 2) lands on (400, 300).
    return {pixelsPerUnit,
            0,
            0,
            -pixelsPerUnit,
            viewport.x + viewport.width / 2 - projection.position.x * pixelsPerUnit,
            viewport.y + viewport.height / 2 + projection.position.y * pixelsPerUnit};
}

// Target pixels, y down, edges included. Intersecting boxes that lie apart gives one whose left is
// beyond its right or top beyond its bottom, which contains no point.
struct ScreenBox {
    float left, top, right, bottom;
    bool Contains(Render::Vector2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    ScreenBox Intersect(const ScreenBox& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};

ScreenBox BoxOf(const Render::Transform2D& toScreen, const LocalRect& rect) {
    // Starts inside out so that the first corner sets all four sides. A rotated rect yields its
    // upright bounding box, which is larger than the rect.
    ScreenBox box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Render::Vector2 corner : {rect.Min(), Render::Vector2{rect.XMin(), rect.YMax()}, rect.Max(),
                                         Render::Vector2{rect.XMax(), rect.YMin()}}) {
        const Render::Vector2 p = toScreen.Apply(corner);
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    }
    return box;
}

// Rounds outward so that a partly covered pixel stays in: 10.4 to 20.2 becomes 10 to 21, width 11.
// An inside-out box gets size 0, not a negative one.
Render::PixelRect PixelsOf(const ScreenBox& box) {
    const int left = static_cast<int>(std::floor(box.left)), top = static_cast<int>(std::floor(box.top));
    const int right = static_cast<int>(std::ceil(box.right)), bottom = static_cast<int>(std::ceil(box.bottom));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// What a node inherits. raycastScope starts false, so graphics take no hits until an enabled
// raycaster is met on the way down. clip serves hit testing; drawing clips through the frame's
// list.
struct State {
    Render::Transform2D parentToScreen;
    LocalRect parentRect;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool raycastScope = false;
    Render::DrawOrder order;
    std::optional<ScreenBox> clip;
};

// What one node carries that the walk cares about.
struct NodeParts {
    const Engine::Node* node = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    bool disabledCanvas = false;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    Graphic* graphics[4] = {};
    int graphicCount = 0;
    Skeleton::SkeletonAnimation* skeleton = nullptr;
};

// What a component is to the walk depends on its type alone: the casts are worked out once per type, since a
// failed dynamic_cast costs a walk of the class hierarchy for every component of every node in every frame.
enum class PartKind : unsigned char { Other, Rect, Graphic, Canvas, Group, Mask, Raycaster, Skeleton };

PartKind KindOf(Engine::Component& component) {
    static Engine::detail::TypeMemo<PartKind> kinds;
    const std::type_info& type = typeid(component);
    return kinds.Get(type, [&] {
        // The first match wins, so a type that is two of these counts as the earlier one.
        // RectTransform is matched exactly: a class derived from it would not count as Rect.
        if (type == typeid(RectTransform)) return PartKind::Rect;
        if (dynamic_cast<Graphic*>(&component) != nullptr) return PartKind::Graphic;
        if (dynamic_cast<Canvas*>(&component) != nullptr) return PartKind::Canvas;
        if (dynamic_cast<CanvasGroup*>(&component) != nullptr) return PartKind::Group;
        if (dynamic_cast<RectMask*>(&component) != nullptr) return PartKind::Mask;
        if (dynamic_cast<GraphicRaycaster*>(&component) != nullptr) return PartKind::Raycaster;
        if (dynamic_cast<Skeleton::SkeletonAnimation*>(&component) != nullptr) return PartKind::Skeleton;
        return PartKind::Other;
    });
}

// When a node has several of a kind, the first enabled canvas or group counts, but the last
// enabled mask or active skeleton. The enabled flags tested here are as old as the memo that keeps
// the result; values such as alpha are read later, through the pointers.
NodeParts PartsOf(const Engine::Node& node) {
    NodeParts parts;
    parts.node = &node;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Engine::Component& component = node.ComponentAt(i);
        switch (KindOf(component)) {
            case PartKind::Rect:
                parts.rect = static_cast<RectTransform*>(&component);
                break;
            case PartKind::Graphic: {
                auto* graphic = static_cast<Graphic*>(&component);
                if (graphic->IsActiveAndEnabled() && parts.graphicCount < 4)
                    parts.graphics[parts.graphicCount++] = graphic;
                break;
            }
            case PartKind::Canvas: {
                auto* canvas = static_cast<Canvas*>(&component);
                if (!canvas->Enabled()) {
                    parts.disabledCanvas = true;
                } else if (parts.canvas == nullptr) {
                    parts.canvas = canvas;
                }
                break;
            }
            case PartKind::Group: {
                auto* group = static_cast<CanvasGroup*>(&component);
                if (group->Enabled() && parts.group == nullptr) parts.group = group;
                break;
            }
            case PartKind::Mask: {
                auto* mask = static_cast<RectMask*>(&component);
                if (mask->Enabled()) parts.mask = mask;
                break;
            }
            case PartKind::Raycaster: {
                auto* raycaster = static_cast<GraphicRaycaster*>(&component);
                // A disabled raycaster is kept if none is enabled: Walk tells it apart from none
                // at all, which leaves the inherited scope alone.
                if (parts.raycaster == nullptr || raycaster->Enabled()) parts.raycaster = raycaster;
                break;
            }
            case PartKind::Skeleton: {
                auto* skeleton = static_cast<Skeleton::SkeletonAnimation*>(&component);
                if (skeleton->IsActiveAndEnabled()) parts.skeleton = skeleton;
                break;
            }
            case PartKind::Other:
                break;
        }
    }
    return parts;
}

// The parts of the nodes a root canvas's draw walk visits, in visit order, as of a hierarchy revision: they
// change only with the trees, so a frame in which the trees stood still reads them instead of asking every
// component of every node what it is.
struct PartsMemo {
    std::uint64_t revision = 0;
    bool complete = false;
    std::vector<NodeParts> parts;
};

// Keyed by address. Map elements stay put when others are inserted, so a Walker's _memo survives a
// new canvas's entry, but not ForgetCanvas for its own root.
std::unordered_map<const Canvas*, PartsMemo>& Memos() {
    static std::unordered_map<const Canvas*, PartsMemo> memos;
    return memos;
}

class Walker {
public:
    Walker(Canvas& root, int width, int height) : _root(root), _camera(root.ActiveCamera()) {
        const Render::OrthoProjection projection = [&] {
            Render::OrthoProjection p = root.Projection();
            p.targetWidth = width;
            p.targetHeight = height;
            return p;
        }();
        // Includes the root's own transform and those above it, so Walk takes this as it is for
        // the root and adds LocalAffine only below it.
        _rootToScreen = ScreenAffine(projection) * WorldAffine(root.GetNode());
        const Render::Vector2 size = root.Size();
        _rootRect = {-size.x / 2, -size.y / 2, size.x, size.y};
        if (_camera != nullptr) {
            const Render::Rect viewport = projection.ViewportPixels();
            _viewport = ScreenBox{viewport.x, viewport.y, viewport.x + viewport.width, viewport.y + viewport.height};
        }
        _referencePixelsPerUnit = root.ReferencePixelsPerUnit();
    }

    void Draw(Render::RenderSystem::Frame& frame, std::vector<Engine::Ref<Skeleton::SkeletonAnimation>>& skeletons) {
        _frame = &frame;
        _skeletons = &skeletons;
        _memo = &Memos()[&_root];
        _revision = Engine::Node::HierarchyRevision();
        // The walk either reads the recorded parts or records them anew; complete goes false
        // first, so a recording cut short is not read.
        _reading = _memo->complete && _memo->revision == _revision;
        if (!_reading) {
            _memo->parts.clear();
            _memo->complete = false;
        }
        if (_viewport) frame.list.PushClip(PixelsOf(*_viewport));
        Walk(_root.GetNode(), State{}, true);
        if (_viewport) frame.list.PopClip();
        // A hook that changed the trees during the walk leaves a memo that no later frame reads.
        if (!_reading) {
            _memo->revision = _revision;
            _memo->complete = Engine::Node::HierarchyRevision() == _revision;
        }
    }

    void Raycast(Render::Vector2 point, std::vector<RaycastResult>& hits) {
        _point = point;
        _hits = &hits;
        State start;
        // Hit testing has no draw list to clip for it, so the viewport goes in as the first clip.
        // _memo stays null here, and each node is asked for its parts afresh.
        start.clip = _viewport;
        Walk(_root.GetNode(), start, true);
    }

private:
    // Returns a copy because Walk holds the parts while its children push more, which can move the
    // vector's storage. Reading goes by position, so nodes must come in recorded order. At the
    // first mismatch the memo is given up for the rest of the walk; complete stays false, so the
    // next draw records again.
    NodeParts NextParts(const Engine::Node& node) {
        if (_memo == nullptr) return PartsOf(node);
        if (_reading) {
            // Read only while the trees stand still, and only for the node it was recorded for.
            if (Engine::Node::HierarchyRevision() == _revision && _next < _memo->parts.size() &&
                _memo->parts[_next].node == &node)
                return _memo->parts[_next++];
            _memo->complete = false;
            _memo = nullptr;
            return PartsOf(node);
        }
        _memo->parts.push_back(PartsOf(node));
        return _memo->parts.back();
    }

    void Walk(Engine::Node& node, const State& parent, bool isRoot) {
        // Tested before NextParts, so an inactive subtree takes no place in the memo.
        if (!node.ActiveSelf()) return;
        const NodeParts parts = NextParts(node);
        // A disabled nested canvas hides its subtree.
        if (!isRoot && parts.disabledCanvas && parts.canvas == nullptr) return;
        State state = parent;
        Render::Transform2D toScreen = _rootToScreen;
        LocalRect rect = _rootRect;
        if (isRoot) {
            state.order = _root.EffectiveOrder();
            state.raycastScope = parts.raycaster != nullptr && parts.raycaster->Enabled();
        } else {
            // Placement is written before LocalAffine reads the node, or the map would come from
            // the previous layout.
            if (parts.rect != nullptr) parts.rect->ApplyPlacement(parent.parentRect, true);
            toScreen = parent.parentToScreen * LocalAffine(node);
            rect = parts.rect != nullptr ? parts.rect->RectFor(parent.parentRect) : LocalRect{};
            if (parts.canvas != nullptr) {
                // Without the override a nested canvas sorts with its parent. Below the root a
                // raycaster counts only beside an enabled canvas; a nested canvas lacking one
                // inherits the scope.
                if (parts.canvas->OverrideSorting()) state.order = parts.canvas->EffectiveOrder();
                if (parts.raycaster != nullptr) state.raycastScope = parts.raycaster->Enabled();
            }
        }
        if (parts.group != nullptr) {
            // Alpha 0.5 inside 0.5 gives 0.25. A group that ignores its parents gives its own 0.5,
            // and can take hits even inside a group that has them turned off.
            state.alpha = parts.group->IgnoreParentGroups() ? parts.group->Alpha() : state.alpha * parts.group->Alpha();
            state.blocksRaycasts = parts.group->IgnoreParentGroups()
                                       ? parts.group->BlocksRaycasts()
                                       : state.blocksRaycasts && parts.group->BlocksRaycasts();
        }

        // Own graphics come before the children, which thus draw on top, and before the mask below
        // is applied: a mask clips its node's descendants, not the node's own graphics or
        // skeleton.
        for (int i = 0; i < parts.graphicCount; ++i) Visit(*parts.graphics[i], node, state, toScreen, rect);
        if (parts.skeleton != nullptr && _frame != nullptr) DrawSkeleton(*parts.skeleton, state, toScreen);

        bool clipped = false;
        if (parts.mask != nullptr) {
            const ScreenBox box = BoxOf(toScreen, rect);
            state.clip = state.clip ? state.clip->Intersect(box) : box;
            if (_frame != nullptr) {
                _frame->list.PushClip(PixelsOf(box));
                clipped = true;
            }
        }
        state.parentToScreen = toScreen;
        state.parentRect = rect;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), state, false);
        if (clipped) _frame->list.PopClip();
    }

    void Visit(Graphic& graphic, Engine::Node& node, const State& state, const Render::Transform2D& toScreen,
               const LocalRect& rect) {
        ++_sequence;
        if (_frame != nullptr) {
            const CanvasDrawContext context{_frame->list, state.order,   toScreen,        rect,
                                            state.alpha,  _frame->fonts, _frame->sprites, _referencePixelsPerUnit};
            Engine::ObjectRegistry::Guarded([&] { graphic.Draw(context); });
            return;
        }
        if (!state.raycastScope || !state.blocksRaycasts || !graphic.RaycastTarget()) return;
        if (state.clip && !state.clip->Contains(_point)) return;
        // The rect is tested in the node's own space, so rotation and scale are followed exactly,
        // unlike the clip's upright box. The filters go last, as they climb the tree.
        const Render::Vector2 local = Inverse(toScreen).Apply(_point);
        if (!rect.Contains(local) || !graphic.HitTest(local, rect) || !FiltersAllow(node)) return;
        RaycastResult hit;
        hit.node = node;
        hit.graphic = graphic;
        hit.screenPosition = _point;
        hit.layerRank = Render::SortingLayers::Rank(state.order.layer);
        hit.order = state.order.order;
        hit.canvasSequence = _root.EnableSequence();
        hit.drawSequence = _sequence;
        _hits->push_back(std::move(hit));
    }

    // One refusal by an active filter on the node or an ancestor rejects the hit. The root's own
    // filters are asked before the loop stops there; nodes above the root are not.
    bool FiltersAllow(const Engine::Node& node) const {
        for (const Engine::Node* up = &node; up != nullptr; up = up->Parent()) {
            for (std::size_t i = 0; i < up->ComponentCount(); ++i) {
                Engine::Component& component = up->ComponentAt(i);
                auto* filter = dynamic_cast<const IRaycastFilter*>(&component);
                if (filter != nullptr && component.IsActiveAndEnabled() &&
                    !filter->IsRaycastLocationValid(_point, _camera)) {
                    return false;
                }
            }
            if (up == &_root.GetNode()) break;
        }
        return true;
    }

    // Alpha reaches the skeleton as a white tint. At 100 reference pixels per unit, a skeleton
    // point at 1.5 lands at 150 canvas units.
    void DrawSkeleton(Skeleton::SkeletonAnimation& skeleton, const State& state, const Render::Transform2D& toScreen) {
        skeleton.SetDrawnByCanvas(true);
        _skeletons->emplace_back(skeleton);
        // Skeleton units are scaled to canvas units by the reference pixels per unit.
        const Render::Transform2D map =
            toScreen * Render::Transform2D::Scaling({_referencePixelsPerUnit, _referencePixelsPerUnit});
        Engine::ObjectRegistry::Guarded([&] {
            skeleton.SubmitTo(_frame->list, map, _frame->sprites, state.order,
                              Render::Color::White().WithAlpha(state.alpha));
        });
    }

    Canvas& _root;
    Render::Camera* _camera;
    Render::Transform2D _rootToScreen;
    LocalRect _rootRect;
    std::optional<ScreenBox> _viewport;
    float _referencePixelsPerUnit = 100;
    Render::RenderSystem::Frame* _frame = nullptr;
    Render::Vector2 _point;
    std::vector<RaycastResult>* _hits = nullptr;
    std::vector<Engine::Ref<Skeleton::SkeletonAnimation>>* _skeletons = nullptr;
    std::uint64_t _sequence = 0;
    PartsMemo* _memo = nullptr;  // the draw walk's; null for pointer routing, or once it no longer holds
    std::uint64_t _revision = 0;
    bool _reading = false;
    std::size_t _next = 0;
};

}  // namespace

void DrawCanvas(Canvas& root, Render::RenderSystem::Frame& frame,
                std::vector<Engine::Ref<Skeleton::SkeletonAnimation>>& skeletons) {
    Walker(root, frame.width, frame.height).Draw(frame, skeletons);
}

// The entry holds raw pointers to nodes and components, under an address that a later canvas could
// be given again.
void ForgetCanvas(const Canvas& root) { Memos().erase(&root); }

// Placement is applied here too, so hits follow the current layout without a draw first. The point
// must be in pixels of Canvas::ScreenSize, y down.
void RaycastCanvas(Canvas& root, Render::Vector2 screen, std::vector<RaycastResult>& hits) {
    const Render::Vector2 size = Canvas::ScreenSize();
    Walker(root, static_cast<int>(size.x), static_cast<int>(size.y)).Raycast(screen, hits);
}

}  // namespace UI::detail
