/*
 * Adjusts the neighbouring scaler once in Awake and does nothing if that scaler or the main camera
 * is absent.
 */
#include "core/Widgets/Screen/CameraCanvasScalerOnRatio.h"

#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<CameraCanvasScalerOnRatio> registration;
}  // namespace

void CameraCanvasScalerOnRatio::Awake() {
    cameraCanvasScaler = GetComponent<CameraCanvasScaler>();
    const Render::Camera* camera = Render::Camera::Main();
    if (cameraCanvasScaler == nullptr || camera == nullptr) return;
    // A 1920 x 1080 reference has ratio 1.78, so a camera aspect of 2 sets the match to 1; equal
    // ratios change nothing.
    if (MatchesHeight(cameraCanvasScaler->ReferenceResolution(), camera->Aspect())) {
        cameraCanvasScaler->SetMatchWidthOrHeight(1);
    }
}

}  // namespace Tidewell
