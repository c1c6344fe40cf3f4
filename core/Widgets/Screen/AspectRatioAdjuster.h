#pragma once
// Keeps the picture of the camera on its node within the supported screen shapes: a screen whose aspect
// (width / height) lies in [4/3, 13/6] shows it whole; a wider one gets bars left and right, a narrower one
// bars above and below, the viewport keeping the nearest supported aspect. Applied on the first frame and
// again whenever the screen's aspect has changed by more than 0.001.
#include "platform/engine/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/Rect.h"

namespace Tidewell {

class AspectRatioAdjuster : public Engine::Component {
public:
    static constexpr float MinAspect = 4.0f / 3.0f;
    static constexpr float MaxAspect = 13.0f / 6.0f;

    // The viewport (fractions from the bottom-left corner) for a screen of that aspect.
    static Render::Rect ViewportFor(float aspect);

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override { _camera = GetComponent<Render::Camera>(); }
    void Start() override { Check(true); }
    void Update() override { Check(false); }

private:
    void Check(bool force);

    Render::Camera* _camera = nullptr;
    float _lastAspect = 0;
};

}  // namespace Tidewell
