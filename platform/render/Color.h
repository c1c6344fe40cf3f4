#pragma once
// Colours: Color holds a tint or a vertex colour as floats 0..1 (r, g, b, alpha); Color32 holds the
// bytes of one pixel. Parse reads the forms labels and settings use: "#RGB", "#RGBA", "#RRGGBB",
// "#RRGGBBAA" and the names black, blue, cyan, gray/grey, green, magenta, orange, purple, red, white,
// yellow, clear (case-insensitive).
#include <cstdint>
#include <optional>
#include <string_view>

namespace Render {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(Color32, Color32) = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Component-wise product: a tint applied to a colour.
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(Color, Color) = default;
    // Rounded to bytes, clamped to 0..255.
    Color32 ToBytes() const;
};

}  // namespace Render
