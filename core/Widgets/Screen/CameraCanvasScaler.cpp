/*
 * Replaces the screen-size step of the canvas scaler with one that knows about the camera's
 * viewport. OnEnable looks up the canvas, and HandleScaleWithScreenSize then feeds its camera's
 * viewport through MeasuredSize and ScaleFactorFor into the base class's setters. The two static
 * functions depend on their arguments alone.
 */
#include "core/Widgets/Screen/CameraCanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<CameraCanvasScaler> registration;
}  // namespace

Render::Vector2 CameraCanvasScaler::MeasuredSize(Render::Vector2 screen, const Render::Rect* cameraViewport) {
    if (cameraViewport == nullptr) return screen;
    return {screen.x * cameraViewport->width, screen.y * cameraViewport->height};
}

float CameraCanvasScaler::ScaleFactorFor(Render::Vector2 size, Render::Vector2 reference, UI::ScreenMatchMode mode,
                                         float matchWidthOrHeight) {
    // Keeps zero out of the divisions and out of log2 below, which would give minus infinity.
    if (size.x <= 0 || size.y <= 0 || reference.x <= 0 || reference.y <= 0) return 0;
    const float widthRatio = size.x / reference.x;
    const float heightRatio = size.y / reference.y;
    switch (mode) {
        // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5
        // at match 0.5 give logs 1 and -1, their middle 0, and so a factor of 1, where a plain
        // average would give 1.25.
        case UI::ScreenMatchMode::MatchWidthOrHeight: {
            const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            const float logWidth = std::log2(widthRatio);
            const float logHeight = std::log2(heightRatio);
            return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
        }
        case UI::ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case UI::ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
    }
    return 0;
}

void CameraCanvasScaler::OnEnable() { _canvas = GetComponent<UI::Canvas>(); }

void CameraCanvasScaler::HandleScaleWithScreenSize() {
    // Stays null for other render modes or without a camera, and MeasuredSize then returns the
    // full screen size.
    const Render::Rect* viewport = nullptr;
    if (_canvas != nullptr && _canvas->GetRenderMode() == UI::RenderMode::ScreenSpaceCamera) {
        if (const Render::Camera* camera = _canvas->WorldCamera()) viewport = &camera->Viewport();
    }
    const Render::Vector2 size = MeasuredSize(UI::Canvas::ScreenSize(), viewport);
    SetScaleFactor(ScaleFactorFor(size, ReferenceResolution(), GetScreenMatchMode(), MatchWidthOrHeight()));
    SetReferencePixelsPerUnit(ReferencePixelsPerUnit());
}

}  // namespace Tidewell
