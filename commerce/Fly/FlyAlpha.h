#pragma once
// Alpha tweens of the interface parts the flights fade. Each holds a handle to its part, so a part that
// went first leaves the tween running harmlessly to its end.
#include <functional>

#include "platform/tween/Handle.h"

namespace Engine {
class Referable;
}  // namespace Engine

namespace UI {
class CanvasGroup;
class Graphic;
}  // namespace UI

namespace Tidewell::Purchasing::FlyAlpha {

Tween::Handle Fade(UI::CanvasGroup& group, float alpha, double seconds);
Tween::Handle Fade(UI::Graphic& graphic, float alpha, double seconds);
void Set(UI::Graphic& graphic, float alpha);
// A window's own fade: on the unscaled clock, so a paused game still shows and hides it, and ending with
// the window.
Tween::Handle FadeWindow(UI::CanvasGroup& group, const Engine::Referable& window, float alpha, double seconds,
                         std::function<void()> onComplete);

}  // namespace Tidewell::Purchasing::FlyAlpha
