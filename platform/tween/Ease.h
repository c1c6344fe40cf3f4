#pragma once
// Easing curves: Evaluate(ease, t) maps the elapsed fraction t of a tween (0..1) to the fraction of
// the change applied. Every curve is exactly 0 at t <= 0 and exactly 1 at t >= 1; Back and Elastic
// overshoot in between. Formulas are the usual ones (quadratic to quintic powers, sine, base-2
// exponential, Back with overshoot 1.70158, Elastic with period 1/3 or 1/4.5, four-bounce Bounce).
//     double eased = Tween::Evaluate(Tween::Ease::OutBack, 0.5);   // 1.0877
// DefaultEase is what a tween gets when none is set: OutQuad, quick out of the start and gentle at the
// end, the usual default of tweening libraries. A sequence's own ease starts as Linear.
namespace Tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

double Evaluate(Ease ease, double t);

}  // namespace Tween
