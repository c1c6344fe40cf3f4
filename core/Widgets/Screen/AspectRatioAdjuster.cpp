/*
 * Start and Update both go through Check, which turns the render target's size into an aspect, has
 * ViewportFor compute the rectangle and remembers the aspect it applied.
 */
#include "core/Widgets/Screen/AspectRatioAdjuster.h"

#include "platform/ui/ComponentRegistry.h"

#include <cmath>

namespace Tidewell {

namespace {
const UI::ComponentRegistration<AspectRatioAdjuster> registration;
}  // namespace

// At aspect 1, r is 1 / (4/3) = 0.75, giving {0, 0.125, 1, 0.75}; at 2.6, r is 1.2 and the width 1
// / 1.2 = 0.833, starting at 0.083.
Render::Rect AspectRatioAdjuster::ViewportFor(float aspect) {
    if (aspect >= MinAspect && aspect <= MaxAspect) return {0, 0, 1, 1};
    const float r = aspect > MaxAspect ? aspect / MaxAspect : aspect / MinAspect;
    if (r < 1) return {0, (1 - r) / 2, 1, r};
    const float width = 1 / r;
    return {(1 - width) / 2, 0, width, 1};
}

void AspectRatioAdjuster::Check(bool force) {
    const int width = Render::Camera::TargetWidth();
    const int height = Render::Camera::TargetHeight();
    if (_camera == nullptr || width <= 0 || height <= 0) return;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The comparison is with the aspect last applied, not last seen, so slow changes add up until
    // they pass the threshold.
    if (!force && std::abs(aspect - _lastAspect) <= 0.001f) return;
    _camera->SetViewport(ViewportFor(aspect));
    _lastAspect = aspect;
}

}  // namespace Tidewell
