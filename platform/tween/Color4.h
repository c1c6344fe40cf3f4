#pragma once
// A colour as four floats (red, green, blue, alpha; 0..1 in use, though eases like OutBack may pass
// beyond for a moment), for colour tweens: Tween::To(getter, setter, Color4{1, 0, 0, 1}, 0.35).
namespace Tween {

struct Color4 {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    friend Color4 operator+(Color4 x, Color4 y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color4 operator-(Color4 x, Color4 y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color4 operator*(Color4 x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend bool operator==(Color4, Color4) = default;
};

}  // namespace Tween
