#pragma once
// Inside the tween layer: a punch, a shake away from the value at the start and back to it. The
// offset is punch × sin(π·n·t) × (1 − t) with n = max(2, vibrato × duration) half swings; swings to
// the opposite side are scaled by elasticity (1: as far as the punch side, 0: none past the start).
// t is the eased fraction, so the ease shapes the decay.
#include "platform/engine/Vector3.h"
#include "platform/tween/detail/LeafTween.h"

#include <functional>

namespace Tween::detail {

class PunchTween final : public LeafTween {
public:
    PunchTween(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
               Engine::Vector3 punch, double seconds, int vibrato, float elasticity);

protected:
    void Prepare() override;
    void Apply(double eased, std::int64_t loop) override;

private:
    std::function<Engine::Vector3()> _getter;
    std::function<void(Engine::Vector3)> _setter;
    Engine::Vector3 _punch;
    Engine::Vector3 _start;
    int _halfSwings;
    float _elasticity;
    bool _prepared = false;
};

}  // namespace Tween::detail
