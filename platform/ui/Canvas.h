#pragma once
// The root of an interface tree: it sizes its rect to the screen, lays the tree out and draws it
// through the render system, in its sorting place ("UI" layer, order 0 unless set).
// - Screen space overlay: canvas units are target pixels divided by the scale factor; the canvas's
//   world is the screen with y up and the origin at its bottom-left corner.
// - Screen space camera: the canvas covers the camera's viewport, in the camera's world, and is
//   clipped to the viewport. Without a camera (or with it disabled) it draws as an overlay.
// A canvas below another is nested: it draws with its root, in tree order, unless it overrides the
// sorting (then its subtree draws at its own layer and order); disabled, it hides its subtree. Pointer events reach a canvas's
// elements only through a GraphicRaycaster on it (a nested canvas without one uses its parent's).
//     auto& ui = scene.CreateNode("UI");
//     auto& canvas = ui.AddComponent<UI::Canvas>();
//     ui.AddComponent<UI::CanvasScaler>().SetUiScaleMode(UI::ScaleMode::ScaleWithScreenSize);
//     ui.AddComponent<UI::GraphicRaycaster>();
// A canvas draws through the render system of the Render::Graphics alive when it is enabled.
// Each frame, in the render phase, a root canvas: runs its scaler, places its node, runs the layout
// groups and fitters below it, writes every element's placement, then draws. The event system
// does the same (without drawing) before routing a pointer.
// Settings (layout data): renderMode, camera (a node path such as "/Main Camera"), sortingLayer,
// sortingOrder, overrideSorting, targetDisplay.
#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Enum.h"
#include "platform/render/DrawCommands.h"
#include "platform/render/OrthoProjection.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Vector2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Render {
class Camera;
}
namespace Skeleton {
class SkeletonAnimation;
}

namespace UI {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
JSON_ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)

class Canvas : public Engine::Component {
public:
    Canvas();
    ~Canvas() override;

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    // Set directly, or found by the "camera" node path the first time it is needed.
    Render::Camera* WorldCamera() const;
    void SetWorldCamera(Render::Camera* camera);
    // The camera it draws through now: null for an overlay.
    Render::Camera* ActiveCamera() const;

    int SortingLayerId() const { return _sortingLayer; }
    void SetSortingLayerId(int id) { _sortingLayer = id; }
    const std::string& SortingLayerName() const;
    // An unknown name sorts as "Default" (logged by the sorting layers).
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Only a nested canvas uses it: its subtree then sorts by its own layer and order.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    int TargetDisplay() const { return _targetDisplay; }
    void SetTargetDisplay(int display) { _targetDisplay = display; }
    // Where its elements sort: its own layer and order for a root or an overriding canvas, else its
    // parent canvas's.
    Render::DrawOrder EffectiveOrder() const;

    // Canvas units to target pixels; set by the CanvasScaler on the node (1 without one). A nested
    // canvas reports its root's.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    // Scales the pictures of interface skeletons (skeleton units to canvas units); the scaler sets it.
    float ReferencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    const Canvas* RootCanvas() const;

    // A root canvas's size in canvas units and the target pixels it covers (top-left origin).
    Render::Vector2 Size() const;
    Render::Rect PixelRect() const;
    // The map from the canvas's world to target pixels (the root's, for a nested canvas).
    Render::OrthoProjection Projection() const;
    Render::Vector2 WorldToScreen(Engine::Vector3 world) const;
    Engine::Vector3 ScreenToWorld(Render::Vector2 screen) const;

    // Scaler, placement of the root node, then layout groups and fitters below (a root canvas only).
    void UpdateLayout();
    // Scaler and the root node's world position and scale only.
    void UpdatePlacement();

    // Enabled canvases, in the order they were enabled.
    static std::vector<Canvas*> All();
    // Its place in that order, for ties between root canvases of the same sorting.
    std::uint64_t EnableSequence() const { return _enableSequence; }

    // The target size that overlays fill: the render system's target.
    static Render::Vector2 ScreenSize();

    template <class V>
    void Fields(V& v) {
        v("renderMode", _renderMode);
        v("camera", _cameraPath);
        v("sortingLayer", _sortingLayerName);
        v("sortingOrder", _sortingOrder);
        v("overrideSorting", _overrideSorting);
        v("targetDisplay", _targetDisplay);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Render::OrthoProjection ProjectionFor(int width, int height) const;
    Render::Vector2 SizeFor(int width, int height) const;
    void PlaceRoot(int width, int height);
    void ApplySortingLayerName();
    void Draw(Render::RenderSystem::Frame& frame);

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    mutable Engine::Ref<Render::Camera> _camera;
    std::string _cameraPath;
    std::string _sortingLayerName;
    int _sortingLayer;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    int _targetDisplay = 0;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
    std::uint64_t _enableSequence = 0;
    Engine::Connection _contributor;
    // Interface skeletons drawn last frame, to hand back to the cameras when they leave the canvas.
    std::vector<Engine::Ref<Skeleton::SkeletonAnimation>> _skeletons;
};

}  // namespace UI
