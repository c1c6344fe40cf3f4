/*
 * Builds alpha tweens from a getter and a setter that reach their part through a weak handle. The
 * graphic version writes through Set, while FadeWindow adds a clock, an owner and an optional
 * callback to the group version.
 */
#include "commerce/Fly/FlyAlpha.h"

#include <utility>

#include "platform/engine/Ref.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Tidewell::Purchasing::FlyAlpha {

Tween::Handle Fade(UI::CanvasGroup& group, float alpha, double seconds) {
    Engine::Ref<UI::CanvasGroup> target(group);
    // Once the group is gone the getter gives 0 and the setter does nothing.
    return Tween::To([target] { return target ? target->Alpha() : 0.0f; },
                     [target](float value) {
                         if (target) target->SetAlpha(value);
                     },
                     alpha, seconds);
}

Tween::Handle Fade(UI::Graphic& graphic, float alpha, double seconds) {
    Engine::Ref<UI::Graphic> target(graphic);
    return Tween::To([target] { return target ? target->GetColor().a : 0.0f; },
                     [target](float value) {
                         // The colour is read afresh at each step, so a tint changed during the
                         // fade is kept.
                         if (target) Set(*target, value);
                     },
                     alpha, seconds);
}

Tween::Handle FadeWindow(UI::CanvasGroup& group, const Engine::Referable& window, float alpha, double seconds,
                         std::function<void()> onComplete) {
    Tween::Handle fade = Fade(group, alpha, seconds);
    fade.SetClock(Tween::Clock::Unscaled).SetTarget(window);
    if (onComplete) fade.OnComplete(std::move(onComplete));
    return fade;
}

// Only alpha changes: (1, 0.5, 0, 1) set to 0.25 becomes (1, 0.5, 0, 0.25).
void Set(UI::Graphic& graphic, float alpha) {
    Render::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace Tidewell::Purchasing::FlyAlpha
