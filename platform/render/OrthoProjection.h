#pragma once
// The arithmetic of an orthographic camera, as a value: where the world lands on the target and back.
// Screen points are target pixels (x right, y down, (0, 0) the top-left corner); world points have y
// up. The viewport is a fraction of the target measured from its bottom-left corner, as cameras count
// it ((0, 0, 1, 1) is all of it); viewport points run from (0, 0) at its bottom-left to (1, 1) at its
// top-right. The orthographic size is half the viewport's height in world units.
#include "platform/engine/Vector3.h"
#include "platform/render/Rect.h"
#include "platform/render/Vector2.h"

namespace Render {

struct OrthoProjection {
    Vector2 position;  // the world point at the viewport's centre
    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};
    int targetWidth = 720;
    int targetHeight = 1280;

    // The viewport in target pixels (top-left origin), unrounded.
    Rect ViewportPixels() const;
    // Rounded outward to whole pixels, for clipping.
    PixelRect ViewportPixelRect() const;
    // Width over height of the viewport in pixels; 1 for an empty one.
    float Aspect() const;
    float PixelsPerUnit() const;

    Vector2 WorldToScreen(Engine::Vector3 world) const;
    // On the plane z = 0.
    Engine::Vector3 ScreenToWorld(Vector2 screen) const;
    Engine::Vector3 ViewportToWorld(Vector2 viewportPoint) const;
    Vector2 WorldToViewport(Engine::Vector3 world) const;

    friend bool operator==(const OrthoProjection&, const OrthoProjection&) = default;
};

}  // namespace Render
