/*
 * Awake finds the scaler, then Check, run from Start and Update, writes it a new match value when
 * the aspect has moved.
 */
#include "core/Widgets/Screen/CanvasScaleModeSwitcher.h"

#include "platform/ui/ComponentRegistry.h"

#include <cmath>

namespace Tidewell {

namespace {
const UI::ComponentRegistration<CanvasScaleModeSwitcher> registration;
}  // namespace

void CanvasScaleModeSwitcher::Awake() { _canvasScaler = GetComponent<UI::CanvasScaler>(); }

void CanvasScaleModeSwitcher::Check(bool force) {
    const Render::Camera* camera = _mainCamera ? _mainCamera.Get() : Render::Camera::Main();
    if (camera == nullptr || _canvasScaler == nullptr) return;
    const float aspect = camera->Aspect();
    // A 16:9 camera has aspect 1.778, just above the 1.77 boundary, so it already matches the
    // height.
    if (!force && std::abs(aspect - _lastAspect) <= 0.001f) return;
    _lastAspect = aspect;
    _canvasScaler->SetMatchWidthOrHeight(MatchFor(aspect));
}

}  // namespace Tidewell
