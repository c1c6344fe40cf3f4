#pragma once
// Makes the camera canvas scaler on its node match the height when the screen is wider than the reference
// resolution (its ratio below the main camera's aspect); otherwise the match stays as authored. Decided
// once, when the node is created.
#include "core/Widgets/Screen/CameraCanvasScaler.h"
#include "platform/engine/Component.h"

namespace Tidewell {

class CameraCanvasScalerOnRatio : public Engine::Component {
public:
    // Whether a screen of that camera aspect matches the height for this reference resolution.
    static bool MatchesHeight(Render::Vector2 referenceResolution, float cameraAspect) {
        return referenceResolution.y > 0 && referenceResolution.x / referenceResolution.y < cameraAspect;
    }

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;

private:
    CameraCanvasScaler* cameraCanvasScaler = nullptr;
};

}  // namespace Tidewell
