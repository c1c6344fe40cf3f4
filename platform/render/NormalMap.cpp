/*
 * Paints a square normal map whose slopes point outward around a ring and are flat elsewhere. Size
 * and radii are clamped first, so inner never exceeds outer and half is at least 0.5 when divided
 * by.
 */
#include "platform/render/NormalMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Render {

namespace {

// 0 maps to 128, 1 to 255 and -1 to 1, so both directions have equal range.
std::uint8_t Slope(float value) {
    return static_cast<std::uint8_t>(std::lround(128.0f + 127.0f * std::clamp(value, -1.0f, 1.0f)));
}

}  // namespace

std::shared_ptr<Texture> NormalMap::Ring(int size, float inner, float outer) {
    size = std::max(1, size);
    inner = std::clamp(inner, 0.0f, 1.0f);
    outer = std::clamp(outer, inner, 1.0f);
    auto texture = Texture::Create(size, size);
    const float half = static_cast<float>(size) / 2;
    const float width = outer - inner;
    constexpr float Pi = 3.14159265358979f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured at pixel centres: with size 4, half is 2 and x = 0 gives (0.5 - 2) / 2 =
            // -0.75.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (half - static_cast<float>(y) - 0.5f) / half;  // up
            const float radius = std::sqrt(dx * dx + dy * dy);
            if (radius > 1) {
                texture->SetPixel(x, y, {128, 128, 255, 0});  // flat, so filtering at the rim adds no slope
                continue;
            }
            float slope = 0;
            // The sine is 0 at both edges and 1 midway: inner 0.5 and outer 1 peak at radius 0.75.
            // A zero width skips the division.
            if (width > 0 && radius > inner && radius < outer && radius > 0)
                slope = std::sin(Pi * (radius - inner) / width);
            const float nx = radius > 0 ? dx / radius * slope : 0;
            const float ny = radius > 0 ? dy / radius * slope : 0;
            texture->SetPixel(x, y, {Slope(nx), Slope(ny), 255, 255});
        }
    }
    texture->SetFilter(Texture::Filter::Linear);
    return texture;
}

}  // namespace Render
