#pragma once
// Alpha tweens of the interface parts the flights fade. Each holds a handle to its part, so a part that
// went first leaves the tween running harmlessly to its end.
#include "platform/tween/Handle.h"

namespace UI {
class CanvasGroup;
class Graphic;
}  // namespace UI

namespace Tidewell::Purchasing::FlyAlpha {

Tween::Handle Fade(UI::CanvasGroup& group, float alpha, double seconds);
Tween::Handle Fade(UI::Graphic& graphic, float alpha, double seconds);
void Set(UI::Graphic& graphic, float alpha);

}  // namespace Tidewell::Purchasing::FlyAlpha
