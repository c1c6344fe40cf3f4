#include "platform/engine/Clock.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Sums of 1/60 s drift by a few ulps; a step due within this margin is taken now, not a frame late.
constexpr double FixedStepMargin = 1e-7;
}  // namespace

bool Clock::SetTimeScale(double scale) {
    if (!std::isfinite(scale) || scale < 0) {
        Log::Error("Time scale {0} is out of range", scale);
        return false;
    }
    _timeScale = scale;
    return true;
}

double Clock::FrameInterval() const { return 1.0 / (_targetFrameRate > 0 ? _targetFrameRate : DefaultFrameRate); }

void Clock::BeginFrame(double unscaledDelta, double maxDeltaTime) {
    unscaledDelta = std::max(0.0, unscaledDelta);
    ++_frameCount;
    _unscaledDeltaTime = unscaledDelta;
    _realtime += unscaledDelta;
    _deltaTime = std::min(unscaledDelta, maxDeltaTime) * _timeScale;
    _time += _deltaTime;
    _fixedAccumulator += _deltaTime;
}

bool Clock::TakeFixedStep() {
    if (_fixedAccumulator + FixedStepMargin < FixedDeltaTime) return false;
    _fixedAccumulator = std::max(0.0, _fixedAccumulator - FixedDeltaTime);
    ++_fixedStepCount;
    return true;
}

}  // namespace Engine
