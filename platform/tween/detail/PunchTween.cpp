/*
 * Every move computes the offset afresh from the value captured in Prepare, so no error builds up
 * between frames.
 */
#include "platform/tween/detail/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tween::detail {

PunchTween::PunchTween(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
                       Engine::Vector3 punch, double seconds, int vibrato, float elasticity)
    : _getter(std::move(getter)), _setter(std::move(setter)), _punch(punch),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {
    duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    // The product is truncated: vibrato 10 over 0.25 s gives 2.5, so 2 half swings. A negative
    // vibrato counts as 0 and ends at the minimum.
    _halfSwings = std::max(2, static_cast<int>(std::max(0, vibrato) * duration));
}

void PunchTween::Prepare() {
    if (_prepared) return;
    _prepared = true;
    _start = _getter();
}

void PunchTween::Apply(double eased, std::int64_t) {
    const double t = std::clamp(eased, 0.0, 1.0);
    double swing = std::sin(std::numbers::pi * _halfSwings * t);
    // With 2 half swings and elasticity 0.5, t = 0.75 gives sine -1, scaled to -0.5, then faded by
    // 0.25 to -0.125 of the punch.
    if (swing < 0) swing *= _elasticity;
    const double offset = t >= 1 ? 0 : swing * (1 - t);
    _setter(_start + _punch * static_cast<float>(offset));
}

}  // namespace Tween::detail
