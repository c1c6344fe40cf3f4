/*
 * Shows the lucky camera's stage as a position on a horizontal strip of frames. UpdateIcon either
 * rests on the stage or slides to it from the last one shown, then raises an event through which a
 * listener can record the new stage. StaticUpdateIcon and AnimateIcon share the _slide handle, and
 * each kills a running slide first so that two never move the strip together.
 */
#include "events/Views/LuckyCamera/LuckyCameraButtonView.h"

#include <algorithm>

#include "events/LuckyCameraEvent.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<LuckyCameraButtonView> registration;
}  // namespace

// Step 1 gives 1/3, step 3 gives 1 and step 5 is clamped to 3, so it also gives 1.
float LuckyCameraButtonView::PositionOf(int step) {
    // The strip has frames 0 to 3 only; a longer ladder rests on the last one.
    return static_cast<float>(std::clamp(step, 0, LastFrame)) / static_cast<float>(LastFrame);
}

void LuckyCameraButtonView::UpdateState(IGameEvent* gameEvent) {
    auto* camera = dynamic_cast<LuckyCameraEvent*>(gameEvent);
    const bool active = camera != nullptr && camera->Active();
    _button->GetNode().SetActive(active);
    // When the stages differ the strip is left alone, so that the slide to the new stage can still
    // be played.
    if (active && camera->Stage() == camera->LastIconStage()) StaticUpdateIcon(camera->Stage());
    // The right column packs its buttons on this notice: without it the button would never get a slot.
    UpdateStateEvent.Raise();
}

void LuckyCameraButtonView::StaticUpdateIcon(int step) {
    _slide.Kill();
    _scroll->SetHorizontalNormalizedPosition(PositionOf(step));
}

void LuckyCameraButtonView::AnimateIcon(int newStep) {
    _slide.Kill();
    // The tween's callbacks hold a checked reference, as they may run after the strip is gone.
    Engine::Ref<UI::ScrollRect> scroll(*_scroll);
    _slide = Tween::To([scroll] { return scroll ? scroll->HorizontalNormalizedPosition() : 0.0f; },
                       [scroll](float position) {
                           if (scroll) scroll->SetHorizontalNormalizedPosition(position);
                       },
                       PositionOf(newStep), 0.5)
                 .SetEase(Tween::Ease::OutBack)
                 .SetDelay(0.5)
                 .SetTarget(*_scroll);
}

void LuckyCameraButtonView::UpdateIcon(LuckyCameraEvent* gameEvent) {
    if (gameEvent == nullptr || !gameEvent->Active()) return;
    if (gameEvent->Stage() == gameEvent->LastIconStage()) {
        StaticUpdateIcon(gameEvent->Stage());
    } else {
        StaticUpdateIcon(gameEvent->LastIconStage());
        AnimateIcon(gameEvent->Stage());
    }
    // Raised as soon as the slide is set up, not when it ends. It has to follow the reads of
    // LastIconStage above, since a listener may change that value.
    UpdateEvetLastIcon.Raise();
}

void LuckyCameraButtonView::PlayChargingAnimation(int stars, std::function<void()> onCompleate) {
    // With no stars the callback is dropped without being called, so a caller must not wait for
    // it.
    if (stars < 1) return;
    _starView->PlayReverseAnimation(stars, {0, 0}, std::move(onCompleate));
}

Engine::Node* LuckyCameraButtonView::GetStarView() const { return &_starView->GetNode(); }

float LuckyCameraButtonView::IconPosition() const { return _scroll->HorizontalNormalizedPosition(); }

}  // namespace Tidewell::Events
