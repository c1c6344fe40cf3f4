/*
 * Starts endless linear tweens on two flare images and on the flares' rect, provided the injected
 * model has animations on. Each layout reference is checked separately, so a template may leave
 * out one and still animate the others.
 */
#include "core/Widgets/WaterView.h"

#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<WaterView> registration;
}  // namespace

bool WaterView::HasAnimations() const { return _metaGame && _metaGame->HasAnimations; }

void WaterView::Start() {
    // The flag is set after this check, so FlaresStarted stays false where the water is still.
    if (_flaresStarted || !HasAnimations()) return;
    _flaresStarted = true;
    if (UI::Image* flares = _flares1.Get()) Pulse(*flares, 1.0f, 0.5f);
    if (UI::Image* flares = _flares2.Get()) Pulse(*flares, 0.4f, 0.82f);
    if (UI::RectTransform* rect = _flaresObject.Get()) {
        // The laid-out height is where each pass begins: from y 100 the rect drifts to -113, then
        // jumps back to 100.
        const float top = rect->AnchoredPosition().y;
        Tween::To([rect] { return rect->AnchoredPosition().y; },
                  [rect](float y) {
                      rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                  },
                  top - FlaresDrift, 16)
            .SetEase(Tween::Ease::Linear)
            .SetLoops(-1, Tween::LoopType::Restart)
            .SetTarget(*rect);
    }
}

void WaterView::Pulse(UI::Image& image, float from, float to) {
    // The starting alpha is one end of the pulse; Yoyo runs back to it, so a full cycle takes 8 s.
    image.SetAlpha(from);
    UI::Image* target = &image;
    Tween::To([target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, to, 4)
        .SetEase(Tween::Ease::Linear)
        .SetLoops(-1, Tween::LoopType::Yoyo)
        .SetTarget(image);
}

}  // namespace Tidewell
