#pragma once
// An orthographic camera on a node: it looks at the world from its node's world position (x, y).
//     auto& camera = scene.CreateNode("Main Camera").AddComponent<Render::Camera>();
//     camera.GetNode().SetTag(Render::Camera::MainTag);
//     Engine::Vector3 world = camera.ScreenToWorld(touch);
// Every camera draws every renderer, into its viewport, after clearing it with its background colour
// (cameras with a lower depth clear first). The aspect follows the target, whose size the render
// system keeps up to date (SetTargetSize, shared by all cameras).
#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/OrthoProjection.h"

#include <string_view>
#include <vector>

namespace Render {

class Camera : public Engine::Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";
    enum class ClearMode { SolidColor, Nothing };

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Fractions of the target from its bottom-left corner.
    const Rect& Viewport() const { return _viewport; }
    void SetViewport(const Rect& viewport) { _viewport = viewport; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    ClearMode GetClearMode() const { return _clearMode; }
    void SetClearMode(ClearMode mode) { _clearMode = mode; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    OrthoProjection Projection() const;
    float Aspect() const { return Projection().Aspect(); }
    float PixelsPerUnit() const { return Projection().PixelsPerUnit(); }
    Vector2 WorldToScreen(Engine::Vector3 world) const { return Projection().WorldToScreen(world); }
    Engine::Vector3 ScreenToWorld(Vector2 screen) const { return Projection().ScreenToWorld(screen); }
    Engine::Vector3 ViewportToWorld(Vector2 point) const { return Projection().ViewportToWorld(point); }
    Vector2 WorldToViewport(Engine::Vector3 world) const { return Projection().WorldToViewport(world); }

    // The enabled camera tagged MainTag, else the first enabled camera; null when none is.
    static Camera* Main();
    // Enabled cameras by depth, ties in the order they were enabled.
    static std::vector<Camera*> All();

    // Layout data sets the view's size: half the visible height, in world units.
    template <class V>
    void Fields(V& v) {
        v("orthographicSize", _orthographicSize);
    }

    static void SetTargetSize(int width, int height);
    static int TargetWidth();
    static int TargetHeight();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5;
    Rect _viewport{0, 0, 1, 1};
    Color _background = Color::FromBytes(49, 77, 121);
    ClearMode _clearMode = ClearMode::SolidColor;
    int _depth = 0;
};

}  // namespace Render
