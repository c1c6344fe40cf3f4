#pragma once
// Switches the canvas scaler on its node between matching the width and the height by the main camera's
// aspect: wider than 1.77 matches the height (1), else the width (0). Checked on the first frame and again
// whenever the aspect has changed by more than 0.001.
// Settings (layout data): _mainCamera (a path to the camera; the main camera when not set).
#include "platform/engine/Component.h"
#include "platform/json/Fields.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell {

class CanvasScaleModeSwitcher : public Engine::Component {
public:
    static constexpr float BoundaryAspect = 1.77f;

    // The match value for a camera aspect (width / height).
    static float MatchFor(float aspect) { return aspect > BoundaryAspect ? 1.0f : 0.0f; }

    JSON_FIELDS(_mainCamera)

protected:
    void Awake() override;
    void Start() override { Check(true); }
    void Update() override { Check(false); }

private:
    void Check(bool force);

    UI::ComponentRef<Render::Camera> _mainCamera;
    float _lastAspect = 0;
    UI::CanvasScaler* _canvasScaler = nullptr;
};

}  // namespace Tidewell
