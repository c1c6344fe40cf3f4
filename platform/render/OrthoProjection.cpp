/*
 * Converts between world, target-pixel and viewport-fraction coordinates, taking one scale for
 * both axes from the viewport's height, so a world square stays square on the target.
 */
#include "platform/render/OrthoProjection.h"

#include <cmath>

namespace Render {

Rect OrthoProjection::ViewportPixels() const {
    const auto width = static_cast<float>(targetWidth), height = static_cast<float>(targetHeight);
    // The viewport counts y from the bottom and pixels count it from the top: y 0.25 and height
    // 0.5 of 1280 give a top edge at (1 - 0.25 - 0.5) * 1280 = 320.
    return {viewport.x * width, (1 - viewport.y - viewport.height) * height, viewport.width * width,
            viewport.height * height};
}

PixelRect OrthoProjection::ViewportPixelRect() const {
    const Rect pixels = ViewportPixels();
    const int left = static_cast<int>(std::floor(pixels.x)), top = static_cast<int>(std::floor(pixels.y));
    // The far edges are rounded, not the size: x 10.8 and width 5.4 end at 16.2, so the rectangle
    // runs from 10 to 17, where a width rounded up to 6 would stop at 16.
    const int right = static_cast<int>(std::ceil(pixels.x + pixels.width));
    const int bottom = static_cast<int>(std::ceil(pixels.y + pixels.height));
    return {left, top, right - left, bottom - top};
}

float OrthoProjection::Aspect() const {
    const Rect pixels = ViewportPixels();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

float OrthoProjection::PixelsPerUnit() const {
    const float size = orthographicSize > 0 ? orthographicSize : 1e-6f;
    return ViewportPixels().height / (2 * size);
}

Vector2 OrthoProjection::WorldToScreen(Engine::Vector3 world) const {
    const Rect pixels = ViewportPixels();
    const float scale = PixelsPerUnit();
    return {pixels.x + pixels.width / 2 + (world.x - position.x) * scale,
            pixels.y + pixels.height / 2 - (world.y - position.y) * scale};
}

Engine::Vector3 OrthoProjection::ScreenToWorld(Vector2 screen) const {
    const Rect pixels = ViewportPixels();
    const float scale = PixelsPerUnit();
    // A viewport without height has a scale of 0, which cannot be divided by.
    if (!(scale > 0)) return {position.x, position.y, 0};
    return {position.x + (screen.x - pixels.x - pixels.width / 2) / scale,
            position.y - (screen.y - pixels.y - pixels.height / 2) / scale, 0};
}

Engine::Vector3 OrthoProjection::ViewportToWorld(Vector2 viewportPoint) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    return {position.x + (viewportPoint.x * 2 - 1) * halfWidth, position.y + (viewportPoint.y * 2 - 1) * halfHeight, 0};
}

Vector2 OrthoProjection::WorldToViewport(Engine::Vector3 world) const {
    // A divisor below, so a size of 0 or less is replaced by a tiny one.
    const float halfHeight = orthographicSize > 0 ? orthographicSize : 1e-6f;
    const float halfWidth = halfHeight * Aspect();
    return {((world.x - position.x) / halfWidth + 1) / 2, ((world.y - position.y) / halfHeight + 1) / 2};
}

}  // namespace Render
