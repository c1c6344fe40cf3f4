/*
 * Computes points on a cubic curve, the diagonal of the visible area in world units or pixels, and
 * the inverse of a node's scale, keeping no state between calls.
 */
#include "commerce/Fly/FlyPath.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Tidewell::Purchasing::FlyPath {

namespace {

Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

Engine::Vector3 Bezier(float t, Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Vector3 d) {
    t = std::clamp(t, 0.0f, 1.0f);
    const Engine::Vector3 ab = Lerp(a, b, t);
    const Engine::Vector3 bc = Lerp(b, c, t);
    const Engine::Vector3 cd = Lerp(c, d, t);
    // At t = 0.5 the weights of a, b, c and d come out as 1/8, 3/8, 3/8 and 1/8.
    return Lerp(Lerp(ab, bc, t), Lerp(bc, cd, t), t);
}

float ScreenHeight() { return static_cast<float>(Render::Camera::TargetHeight()); }

float ScreenDiagonal(const Engine::Node& node) {
    const auto width = static_cast<float>(Render::Camera::TargetWidth());
    const float height = ScreenHeight();
    const UI::Canvas* canvas = node.GetComponentInParent<UI::Canvas>(true);
    const bool overlay = canvas != nullptr && canvas->GetRenderMode() == UI::RenderMode::ScreenSpaceOverlay;
    const Render::Camera* camera = Render::Camera::Main();
    // The height test also guards the division by height below.
    if (overlay || camera == nullptr || height <= 0) return std::hypot(width, height);
    // OrthographicSize is half the visible height: with size 5 on a 1920 by 1080 target the view
    // is 10 by about 17.8 units, its diagonal about 20.4.
    const float visibleHeight = 2 * camera->OrthographicSize();
    return std::hypot(visibleHeight, visibleHeight * width / height);
}

Engine::Vector3 InverseScale(const Engine::Node& node) {
    const Engine::Vector3 scale = node.LocalScale();
    return {scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0, 0};
}

}  // namespace Tidewell::Purchasing::FlyPath
