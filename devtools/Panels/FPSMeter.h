#pragma once
// The frame-rate meter: the frames counted over the last second of scaled time, bottom left. It starts
// disabled; the developer panel shows it and starts its count (CheckFPS) for a developer profile.
#include <cstdint>
#include <string>

#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Routine.h"

namespace Tidewell::DevTools {

class FPSMeter : public View {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The measuring routine: runs while the meter is active and enabled.
    Engine::Routine CheckFPS();
    // Enables the meter and starts its routine.
    void Show();

    int Shown() const { return _lastFps; }
    const std::string& Text() const { return _cachedFpsString; }
    void OnGUI();

private:
    float _fontSize = 20;
    int _lastFps = 0;
    int _fps = 0;
    std::int64_t _lastFrameCount = 0;
    std::string _cachedFpsString;
    Engine::Connection _pass;
};

}  // namespace Tidewell::DevTools
