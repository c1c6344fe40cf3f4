#pragma once
// A point or size in the plane. In target pixels x goes right and y down; in the world y goes up.
#include <cmath>

namespace Render {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vector2 operator*(float k, Vector2 a) { return a * k; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    friend bool operator==(Vector2 a, Vector2 b) = default;

    float Length() const { return std::sqrt(x * x + y * y); }
};

}  // namespace Render
