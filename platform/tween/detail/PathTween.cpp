/*
 * Prepare samples the curve once into two parallel tables, positions in _samples and running
 * length in _lengths, and Apply then only looks distances up in them. Prepare must therefore run
 * before Apply, which reads the last entry of both tables. The getter is called once, in Prepare,
 * so later changes to the value do not bend the path.
 */
#include "platform/tween/detail/PathTween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tween::detail {

namespace {

// The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Engine::Vector3 Bezier(Engine::Vector3 p0, Engine::Vector3 c1, Engine::Vector3 c2, Engine::Vector3 p1, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
}

double Distance(Engine::Vector3 a, Engine::Vector3 b) {
    const Engine::Vector3 d = b - a;
    return std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y + static_cast<double>(d.z) * d.z);
}

}  // namespace

PathTween::PathTween(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
                     std::vector<Engine::Vector3> points, double seconds, int resolution)
    : _getter(std::move(getter)), _setter(std::move(setter)), _points(std::move(points)),
      _resolution(std::max(1, resolution)) {
    // Prepare reads the points three at a time, so an incomplete triple would make it index past
    // the end.
    if (_points.empty() || _points.size() % 3 != 0) {
        throw std::invalid_argument("A Bezier path needs an end point and two control points per segment");
    }
    // NaN, infinite, zero and negative times all become 0, which TweenBase treats as a tween
    // without length.
    duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void PathTween::Prepare() {
    if (_prepared) return;
    // A second run would append to the tables again and break their order.
    _prepared = true;
    Engine::Vector3 from = _getter();
    _samples.push_back(from);
    _lengths.push_back(0);
    for (std::size_t i = 0; i < _points.size(); i += 3) {
        const Engine::Vector3 end = _points[i];
        for (int s = 1; s <= _resolution; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(_resolution);
            // The last step takes the end point itself, so float rounding in Bezier cannot shift
            // where a segment ends.
            const Engine::Vector3 point = s == _resolution ? end : Bezier(from, _points[i + 1], _points[i + 2], end, t);
            _lengths.push_back(_lengths.back() + Distance(_samples.back(), point));
            _samples.push_back(point);
        }
        from = end;
    }
}

void PathTween::Apply(double eased, std::int64_t loop) {
    const double total = _lengths.back();
    const double along = std::clamp(eased, 0.0, 1.0) * total;
    // The last sample is the answer at the full distance and for a path whose points all coincide.
    Engine::Vector3 point = _samples.back();
    if (total > 0 && along < total) {
        // Finds the first sample strictly beyond the distance. It exists because along < total,
        // and it is never the first because _lengths starts at 0. With lengths 0, 2, 6 and eased
        // 0.5, along is 3, i is 2 and t is (3 - 2) / 4 = 0.25.
        const auto next = std::upper_bound(_lengths.begin(), _lengths.end(), along);
        const std::size_t i = static_cast<std::size_t>(next - _lengths.begin());
        const double segment = _lengths[i] - _lengths[i - 1];
        const float t = segment > 0 ? static_cast<float>((along - _lengths[i - 1]) / segment) : 0.0f;
        point = _samples[i - 1] + (_samples[i] - _samples[i - 1]) * t;
    }
    // Each loop counted shifts the path by its whole start-to-end displacement: from x = 0 to x =
    // 5, loop 2 adds 10.
    if (loop != 0) point += (_samples.back() - _samples.front()) * static_cast<float>(loop);
    _setter(point);
}

}  // namespace Tween::detail
