#pragma once
// Sets its canvas's scale factor and reference pixels per unit, on the canvas's node, each time the
// canvas lays out.
// - ConstantPixelSize: the scale factor as set (1 by default).
// - ScaleWithScreenSize: against a reference resolution (720×1280 by default) by the match mode:
//   MatchWidthOrHeight blends the width and height ratios in log2 space by matchWidthOrHeight (0 the
//   width, 1 the height); Expand takes the smaller ratio, Shrink the larger.
// A subclass can replace the screen-size computation (a scaler that measures through its camera's
// viewport, say) by overriding HandleScaleWithScreenSize and calling SetScaleFactor and
// SetReferencePixelsPerUnit.
#include "platform/engine/Component.h"
#include "platform/json/Enum.h"
#include "platform/render/Vector2.h"
#include "platform/ui/JsonCodecs.h"

namespace UI {

class Canvas;

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
JSON_ENUM_NAMES(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
JSON_ENUM_NAMES(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

class CanvasScaler : public Engine::Component {
public:
    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactorSetting(float factor) { _scaleFactor = factor; }
    Render::Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Render::Vector2 resolution) { _referenceResolution = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnitSetting(float pixelsPerUnit) { _referencePixelsPerUnit = pixelsPerUnit; }

    // The scale for a screen of that size against a reference resolution; 0 for an empty reference
    // or screen, or a mode it does not know.
    static float ScaleFor(Render::Vector2 screen, Render::Vector2 reference, ScreenMatchMode mode, float match);

    // What the canvas calls before it lays out.
    void Handle();

    template <class V>
    void Fields(V& v) {
        v("uiScaleMode", _scaleMode);
        v("scaleFactor", _scaleFactor);
        v("referenceResolution", _referenceResolution);
        v("screenMatchMode", _matchMode);
        v("matchWidthOrHeight", _matchWidthOrHeight);
        v("referencePixelsPerUnit", _referencePixelsPerUnit);
    }

protected:
    virtual void HandleConstantPixelSize();
    // The screen's full target size against the reference resolution.
    virtual void HandleScaleWithScreenSize();
    // Write to the canvas on this node (nothing without one).
    void SetScaleFactor(float factor);
    void SetReferencePixelsPerUnit(float pixelsPerUnit);
    Canvas* GetCanvas() const;

private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Render::Vector2 _referenceResolution{720, 1280};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0;
    float _referencePixelsPerUnit = 100;
};

}  // namespace UI
