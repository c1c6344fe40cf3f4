#pragma once
// The geometry the flights share: the cubic curve they follow and the size of the visible area their
// timings scale with. The curve is the one the level helpers are getting (Utils::Bezier); this private
// copy goes once that lands.
#include "platform/engine/Vector3.h"

namespace Engine {
class Node;
}

namespace Tidewell::Purchasing::FlyPath {

// The cubic Bézier point by repeated linear interpolation, t clamped to 0..1.
Engine::Vector3 Bezier(float t, Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Vector3 d);

// The diagonal of the visible world area where the node is drawn: a camera canvas (or no canvas) uses the
// main camera's orthographic view, an overlay canvas, whose world units are pixels, the screen's.
float ScreenDiagonal(const Engine::Node& node);
// The screen's height in pixels.
float ScreenHeight();
// (1 / x, 1 / y) of the node's local scale (0 where a scale is 0).
Engine::Vector3 InverseScale(const Engine::Node& node);

}  // namespace Tidewell::Purchasing::FlyPath
