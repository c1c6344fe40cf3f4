#pragma once
// Inside the tween layer: a move along cubic Bézier segments, from the position at the start through
// each segment's end point. The curve is sampled into a polyline (resolution points per segment) and
// travelled at an even speed along it, the ease applied to the distance.
#include "platform/engine/Vector3.h"
#include "platform/tween/detail/LeafTween.h"

#include <functional>
#include <vector>

namespace Tween::detail {

class PathTween final : public LeafTween {
public:
    // points: per segment its end point, then the control point leaving the previous point, then the
    // one arriving at the end point.
    PathTween(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
              std::vector<Engine::Vector3> points, double seconds, int resolution);

protected:
    void Prepare() override;
    void Apply(double eased, std::int64_t loop) override;

private:
    std::function<Engine::Vector3()> _getter;
    std::function<void(Engine::Vector3)> _setter;
    std::vector<Engine::Vector3> _points;
    int _resolution;
    std::vector<Engine::Vector3> _samples;
    std::vector<double> _lengths;  // along the polyline up to each sample
    bool _prepared = false;
};

}  // namespace Tween::detail
