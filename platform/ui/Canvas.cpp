/*
 * Enabled canvases register in a shared list and as contributors to the render system, and only
 * roots act on the draw call. Which canvas is the root is found by walking up the node tree on
 * each query, never stored, so reparenting or disabling a canvas takes effect at the next call.
 * Render mode, camera, scale factor and pixels per unit are read from the root, and the size,
 * projection and placement code builds on them.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SortingLayers.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/CanvasWalk.h"

#include <algorithm>

namespace UI {

namespace {

// Entries are raw pointers, so a canvas must leave the list before it is gone; both OnDisable and
// the destructor see to that.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Starts at 1, so 0 marks a canvas that has never been enabled.
std::uint64_t nextSequence = 1;

// The nearest enabled canvas strictly above `node`.
Canvas* CanvasAbove(const Engine::Node& node) {
    // The walk begins at the parent, so a canvas on the node itself does not count. Disabled ones
    // are passed over and the search goes on above them.
    for (const Engine::Node* up = node.Parent(); up != nullptr; up = up->Parent()) {
        for (Canvas* canvas : up->GetComponents<Canvas>()) {
            if (canvas->Enabled()) return canvas;
        }
    }
    return nullptr;
}

}  // namespace

Canvas::Canvas() : _sortingLayerName("UI"), _sortingLayer(Render::SortingLayers::UiId) {}

Canvas::~Canvas() {
    // Erasing does nothing if OnDisable has already removed the canvas.
    std::erase(EnabledCanvases(), this);
    detail::ForgetCanvas(*this);
}

void Canvas::Awake() {
    ApplySortingLayerName();
    RectTransform::Ensure(GetNode());
}

void Canvas::ApplySortingLayerName() {
    // An empty name keeps the layer id already held.
    if (!_sortingLayerName.empty()) _sortingLayer = Render::SortingLayers::IdOf(_sortingLayerName);
}

void Canvas::OnEnable() {
    ApplySortingLayerName();
    // Enabling again gives a new, higher number and a place at the back, so the list stays sorted
    // by it.
    _enableSequence = nextSequence++;
    EnabledCanvases().push_back(this);
    if (Render::Graphics* graphics = Render::Graphics::Current()) {
        _contributor = graphics->System().AddContributor([this](Render::RenderSystem::Frame& frame) {
            // Tested at every draw and not at registration, since a canvas can become nested or a
            // root while it stays enabled.
            if (IsRootCanvas()) Draw(frame);
        });
    }
}

// Compares the skeletons drawn now with those of the previous frame to find the ones that left, so
// _skeletons may be replaced only after the loop.
void Canvas::Draw(Render::RenderSystem::Frame& frame) {
    UpdateLayout();
    std::vector<Engine::Ref<Skeleton::SkeletonAnimation>> drawn;
    detail::DrawCanvas(*this, frame, drawn);
    for (const auto& previous : _skeletons) {
        Skeleton::SkeletonAnimation* skeleton = previous.Get();
        if (skeleton == nullptr || std::find(drawn.begin(), drawn.end(), previous) != drawn.end()) continue;
        // Still under some canvas: that canvas draws it (or it is hidden with its subtree).
        const bool underCanvas = skeleton->GetNode().GetComponentInParent<Canvas>(true) != nullptr;
        if (!underCanvas) skeleton->SetDrawnByCanvas(false);
    }
    _skeletons = std::move(drawn);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
    // The contributor's lambda captures this, so the connection must not outlast the enabled
    // state.
    _contributor.Disconnect();
}

// Returns a copy, so a caller can enable or disable canvases while looping over it.
std::vector<Canvas*> Canvas::All() { return EnabledCanvases(); }

Render::Camera* Canvas::WorldCamera() const {
    // A camera that is found is kept in _camera; a failed lookup stores nothing and is tried again
    // on the next call.
    if (!_camera && !_cameraPath.empty()) {
        if (Engine::Runtime* runtime = Engine::Runtime::Current()) {
            if (Engine::Node* node = runtime->Scenes().Find(_cameraPath))
                _camera = node->GetComponent<Render::Camera>();
        }
    }
    return _camera.Get();
}

void Canvas::SetWorldCamera(Render::Camera* camera) { _camera = camera; }

// The root decides: a nested canvas's own render mode and camera are ignored here.
Render::Camera* Canvas::ActiveCamera() const {
    const Canvas* root = RootCanvas();
    if (root->_renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Render::Camera* camera = root->WorldCamera();
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

const std::string& Canvas::SortingLayerName() const { return Render::SortingLayers::NameOf(_sortingLayer); }

void Canvas::SetSortingLayerName(std::string_view name) {
    _sortingLayerName = std::string(name);
    _sortingLayer = Render::SortingLayers::IdOf(name);
}

// Climbs until a canvas overrides or has none above it. Below an overriding canvas of order 5
// inside a root of order 0, a plain nested canvas gets 5.
Render::DrawOrder Canvas::EffectiveOrder() const {
    if (!_overrideSorting) {
        if (const Canvas* parent = CanvasAbove(GetNode())) return parent->EffectiveOrder();
    }
    return {_sortingLayer, _sortingOrder};
}

float Canvas::ScaleFactor() const { return RootCanvas()->_scaleFactor; }

// Writes this canvas's own field, while ScaleFactor reads the root's; a value set on a nested
// canvas shows only once it is a root.
void Canvas::SetScaleFactor(float factor) { _scaleFactor = factor; }

float Canvas::ReferencePixelsPerUnit() const { return RootCanvas()->_referencePixelsPerUnit; }

void Canvas::SetReferencePixelsPerUnit(float pixelsPerUnit) { _referencePixelsPerUnit = pixelsPerUnit; }

bool Canvas::IsRootCanvas() const { return CanvasAbove(GetNode()) == nullptr; }

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* above = CanvasAbove(root->GetNode())) root = above;
    return root;
}

const Canvas* Canvas::RootCanvas() const { return const_cast<Canvas*>(this)->RootCanvas(); }

Render::Vector2 Canvas::ScreenSize() {
    return {static_cast<float>(Render::Camera::TargetWidth()), static_cast<float>(Render::Camera::TargetHeight())};
}

Render::OrthoProjection Canvas::ProjectionFor(int width, int height) const {
    if (Render::Camera* camera = ActiveCamera()) {
        Render::OrthoProjection projection = camera->Projection();
        // The camera's projection is a copy, so the requested size does not change the camera.
        projection.targetWidth = width;
        projection.targetHeight = height;
        return projection;
    }
    Render::OrthoProjection overlay;
    // For a 1920 by 1080 target the centre is (960, 540) and the half height 540, which makes one
    // world unit one pixel with the origin at the bottom left.
    overlay.position = {static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    overlay.orthographicSize = static_cast<float>(height) / 2;
    overlay.viewport = {0, 0, 1, 1};
    overlay.targetWidth = width;
    overlay.targetHeight = height;
    return overlay;
}

Render::OrthoProjection Canvas::Projection() const {
    const Render::Vector2 screen = ScreenSize();
    return ProjectionFor(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

Render::Rect Canvas::PixelRect() const {
    const Render::Vector2 screen = ScreenSize();
    if (ActiveCamera() != nullptr) return Projection().ViewportPixels();
    return {0, 0, screen.x, screen.y};
}

Render::Vector2 Canvas::SizeFor(int width, int height) const {
    const Canvas* root = RootCanvas();
    Render::Vector2 pixels{static_cast<float>(width), static_cast<float>(height)};
    if (ActiveCamera() != nullptr) {
        const Render::Rect viewport = ProjectionFor(width, height).ViewportPixels();
        pixels = {viewport.width, viewport.height};
    }
    const float scale = root->_scaleFactor;
    // Written as a negated test so that NaN is caught along with zero and negative scales. At
    // scale 1.5, 1920 by 1080 pixels give 1280 by 720 units.
    if (!(scale > 0)) return {0, 0};
    return {pixels.x / scale, pixels.y / scale};
}

Render::Vector2 Canvas::Size() const {
    const Render::Vector2 screen = ScreenSize();
    return SizeFor(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

Render::Vector2 Canvas::WorldToScreen(Engine::Vector3 world) const { return Projection().WorldToScreen(world); }

Engine::Vector3 Canvas::ScreenToWorld(Render::Vector2 screen) const { return Projection().ScreenToWorld(screen); }

// Sets the node's local values so that its world scale, rotation and position fit the screen or
// camera whatever its parent's transform is. It uses this canvas's own _scaleFactor, so it is
// meant for a root.
void Canvas::PlaceRoot(int width, int height) {
    Engine::Node& node = GetNode();
    float worldScale = _scaleFactor;
    Engine::Vector3 position{static_cast<float>(width) / 2, static_cast<float>(height) / 2, node.WorldPosition().z};
    if (Render::Camera* camera = ActiveCamera()) {
        const Render::OrthoProjection projection = ProjectionFor(width, height);
        const float pixelsPerUnit = projection.PixelsPerUnit();
        // Through a camera the scale is in world units: factor 2 at 100 pixels per unit gives
        // 0.02.
        worldScale = pixelsPerUnit > 0 ? _scaleFactor / pixelsPerUnit : 0;
        const Engine::Vector3 eye = camera->GetNode().WorldPosition();
        // Follows the camera in x and y but keeps the node's own depth.
        position = {eye.x, eye.y, position.z};
    }
    const Engine::Node* parent = node.Parent();
    const Engine::Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Engine::Vector3::One();
    const float parentRotation = parent != nullptr ? parent->WorldRotation() : 0;
    const Engine::Vector3 local = node.LocalScale();
    // Dividing by the parent's scale cancels it: a wanted 0.02 under a parent of scale 2 becomes a
    // local 0.01. A parent scale of 0 cannot be cancelled, so the wanted scale is used as it is.
    const Engine::Vector3 scale{parentScale.x != 0 ? worldScale / parentScale.x : worldScale,
                                parentScale.y != 0 ? worldScale / parentScale.y : worldScale, local.z};
    if (!(scale == local)) node.SetLocalScale(scale);
    // The opposite of the parent's rotation leaves the canvas upright in the world.
    if (node.LocalRotation() != -parentRotation) node.SetLocalRotation(-parentRotation);
    node.SetWorldPosition(position);
}

void Canvas::UpdatePlacement() {
    Canvas* root = RootCanvas();
    if (root != this) {
        root->UpdatePlacement();
        return;
    }
    // The scaler goes first because PlaceRoot reads the scale factor it sets; only the first
    // enabled one on the node runs.
    for (CanvasScaler* scaler : GetNode().GetComponents<CanvasScaler>()) {
        if (scaler->Enabled()) {
            scaler->Handle();
            break;
        }
    }
    const Render::Vector2 screen = ScreenSize();
    PlaceRoot(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

void Canvas::UpdateLayout() {
    Canvas* root = RootCanvas();
    root->UpdatePlacement();
    // Layout follows placement because the canvas size depends on the scale factor just set. A
    // root without a RectTransform is placed but not laid out.
    if (auto* rect = root->GetNode().GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace UI
