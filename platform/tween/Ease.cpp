/*
 * Turns the elapsed fraction of a tween into an eased one with a closed formula per curve.
 * Evaluate() settles both ends first, so the formulas only see t strictly between 0 and 1; the
 * bounce curves all go through OutBounce(), mirrored or halved as needed. No state is kept between
 * calls.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Tween {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double BackOvershoot = 1.70158;
// InOutBack halves each of its two parts, so it needs a larger constant (about 2.595) to still
// overshoot by about 10%, as InBack and OutBack do.
constexpr double BackInOut = BackOvershoot * 1.525;
constexpr double BackCubic = BackOvershoot + 1;
constexpr double ElasticPeriod = 2 * Pi / 3;
constexpr double ElasticInOutPeriod = 2 * Pi / 4.5;

// Four parabolas of equal curvature, each centred on its own low point and lifted so that
// neighbours meet at 1. For t = 0.5 the second applies: t becomes -0.04545, and 7.5625 * t * t +
// 0.75 gives 0.765625.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

}  // namespace

double Evaluate(Ease ease, double t) {
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0)) return 0;
    // The formulas alone would miss the ends: OutExpo at t = 1 comes to 1 - 2^-10, about 0.999.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The halves mirror each other around 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
            // 0.875. The other InOut powers are built the same way.
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4);
        case Ease::InOutQuart:
            return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
        case Ease::InQuint:
            return std::pow(t, 5);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5);
        case Ease::InOutQuint:
            return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
        case Ease::InExpo:
            return std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InBack:
            // Goes below 0 on the way: t = 0.5 gives 0.3377 - 0.4254 = -0.0877.
            return BackCubic * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack:
            return 1 + BackCubic * std::pow(t - 1, 3) + BackOvershoot * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2 * t, 2) * ((BackInOut + 1) * 2 * t - BackInOut)) / 2
                           : (std::pow(2 * t - 2, 2) * ((BackInOut + 1) * (t * 2 - 2) + BackInOut) + 2) / 2;
        case Ease::InElastic:
            // The shift of 10.75 brings the sine to -1 at t = 1, so the curve runs into 1 without
            // a jump.
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * ElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * ElasticPeriod) + 1;
        case Ease::InOutElastic:
            // With 11.125 the sine is -1 at t = 0.5, where both branches give 0.5.
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * ElasticInOutPeriod)) / 2
                           : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * ElasticInOutPeriod)) / 2 + 1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // For t = 0.25 this is (1 - OutBounce(0.5)) / 2, about 0.117.
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which then acts as Linear.
    return t;
}

}  // namespace Tween
