#pragma once
// How a value tween blends its type. Any type with a + b, a - b and a * float works as it is
// (float, double, Engine::Vector3, Tween::Color4); int rounds to the nearest whole number and calls
// its setter only when that number changes. Another type specialises ValueTraits before its first
// tween:
//     template <> struct Tween::ValueTraits<Render::Color> {
//         static Render::Color Lerp(const Render::Color& a, const Render::Color& b, double t);
//         static Render::Color Add(const Render::Color& a, const Render::Color& b);
//         static constexpr bool SetOnChangeOnly = false;
//     };
// Lerp is called with t outside 0..1 too: past 1 for the later loops of an Incremental tween and
// for overshooting eases.
#include <cmath>

namespace Tween {

template <class T>
struct ValueTraits {
    static T Lerp(const T& a, const T& b, double t) { return a + (b - a) * static_cast<float>(t); }
    static T Add(const T& a, const T& b) { return a + b; }
    static constexpr bool SetOnChangeOnly = false;
};

template <>
struct ValueTraits<double> {
    static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
    static constexpr bool SetOnChangeOnly = false;
};

template <>
struct ValueTraits<int> {
    static int Lerp(int a, int b, double t) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static constexpr bool SetOnChangeOnly = true;
};

}  // namespace Tween
