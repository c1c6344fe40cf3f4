#pragma once
// A canvas scaler that measures the screen through its canvas's camera: for a screen-space-camera canvas
// the screen's size is taken times the camera viewport's width and height (the viewport the
// AspectRatioAdjuster letterboxes), so the interface scales to the picture actually shown. The scale then
// follows the match mode against the reference resolution: MatchWidthOrHeight blends log2 of the width and
// height ratios by the match value (0 width .. 1 height), Expand takes the smaller ratio, Shrink the
// larger. There is one display, so a canvas's target display does not change the size.
// Settings (layout data): those of UI::CanvasScaler.
#include "platform/render/Rect.h"
#include "platform/render/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace Tidewell {

class CameraCanvasScaler : public UI::CanvasScaler {
public:
    // The screen's size as the canvas sees it: scaled by the camera viewport when there is one.
    static Render::Vector2 MeasuredSize(Render::Vector2 screen, const Render::Rect* cameraViewport);
    // The scale factor of a canvas of `size` pixels; 0 for an empty size or reference, or an unknown mode.
    static float ScaleFactorFor(Render::Vector2 size, Render::Vector2 reference, UI::ScreenMatchMode mode,
                                float matchWidthOrHeight);

protected:
    void OnEnable() override;
    void HandleScaleWithScreenSize() override;

private:
    UI::Canvas* _canvas = nullptr;
};

}  // namespace Tidewell
