/*
 * Turns the scaler's settings into a scale factor and pixels per unit and pushes both to the
 * canvas on the same node. Handle picks the mode, its handler takes the factor as set or computes
 * it with ScaleFor, and two setters write the results without changing the scaler's own fields.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/engine/Node.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace UI {

float CanvasScaler::ScaleFor(Render::Vector2 screen, Render::Vector2 reference, ScreenMatchMode mode, float match) {
    // The negated comparisons reject NaN as well as zero and negative sizes, so the divisions and
    // log2 below get positive values.
    if (!(reference.x > 0) || !(reference.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 0;
    const float widthRatio = screen.x / reference.x;
    const float heightRatio = screen.y / reference.y;
    switch (mode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float logWidth = std::log2(widthRatio);
            const float logHeight = std::log2(heightRatio);
            // Blending logarithms weighs doubling and halving equally: ratios 2 and 0.5 with match
            // 0.5 give logs 1 and -1, so the scale is 2^0 = 1, where a plain average would give
            // 1.25.
            return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
        }
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
    }
    return 0;
}

void CanvasScaler::Handle() {
    switch (_scaleMode) {
        case ScaleMode::ConstantPixelSize:
            HandleConstantPixelSize();
            return;
        case ScaleMode::ScaleWithScreenSize:
            HandleScaleWithScreenSize();
            return;
    }
}

void CanvasScaler::HandleConstantPixelSize() {
    SetScaleFactor(_scaleFactor);
    SetReferencePixelsPerUnit(_referencePixelsPerUnit);
}

void CanvasScaler::HandleScaleWithScreenSize() {
    SetScaleFactor(ScaleFor(Canvas::ScreenSize(), _referenceResolution, _matchMode, _matchWidthOrHeight));
    SetReferencePixelsPerUnit(_referencePixelsPerUnit);
}

Canvas* CanvasScaler::GetCanvas() const { return GetNode().GetComponent<Canvas>(); }

void CanvasScaler::SetScaleFactor(float factor) {
    if (Canvas* canvas = GetCanvas()) canvas->SetScaleFactor(factor);
}

void CanvasScaler::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    if (Canvas* canvas = GetCanvas()) canvas->SetReferencePixelsPerUnit(pixelsPerUnit);
}

}  // namespace UI
