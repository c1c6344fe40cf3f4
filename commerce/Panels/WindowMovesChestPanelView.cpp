/*
 * Shows chest progress in one of two looks, chosen afresh from the two stored counts on each
 * change. Initialize sets both counts and draws at once; UpdateState changes only the reached
 * count and may animate the bar. The collect animation is separate: it flies an icon in and nudges
 * the chest but leaves the counts alone, so the caller updates them itself. Tweens and flight
 * callbacks hold testable references, since they can outlast the panel.
 */
#include "commerce/Panels/WindowMovesChestPanelView.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<WindowMovesChestPanelView> registration;
}  // namespace

void WindowMovesChestPanelView::Initialize(int starsPerChest, int totalStarsAmount) {
    _starsPerChest = starsPerChest;
    _totalStarsAmount = totalStarsAmount;
    UpdateElementsConfiguration(true);
}

void WindowMovesChestPanelView::UpdateState(int totalStarsAmount, bool force) {
    _totalStarsAmount = totalStarsAmount;
    UpdateElementsConfiguration(force);
}

void WindowMovesChestPanelView::UpdateElementsConfiguration(bool force) {
    // Reaching the exact count is enough: 10 of 10 is full, and so is 0 of 0.
    const bool full = _totalStarsAmount >= _starsPerChest;
    _yellowProgressBar->GetNode().SetActive(!full);
    _countLabel->GetNode().SetActive(!full);
    _greenProgressBar->GetNode().SetActive(full);
    _rewardLabel->GetNode().SetActive(full);
    // Stopped before either branch, so an older tween cannot pull the bar away from the value set
    // below.
    _barTween.Kill();
    if (full) {
        _slider->SetValue(1);
        return;  // the count label keeps its last text
    }
    _countLabel->SetText(fmt::format("{0}/{1}", _totalStarsAmount, _starsPerChest));
    // Not full means a positive count needed unless the count reached is negative: then the bar is empty.
    const float fraction =
        _starsPerChest > 0
            ? std::clamp(static_cast<float>(_totalStarsAmount) / static_cast<float>(_starsPerChest), 0.0f, 1.0f)
            : 0.0f;
    // For 4 of 10 the fraction is 0.4, set here directly or approached by the tween below.
    if (force) {
        _slider->SetValue(fraction);
        return;
    }
    Engine::Ref<UI::Slider> slider(*_slider);
    // The tween reads its start from the slider, so an update that interrupts another goes on from
    // where the bar stands.
    _barTween = Tween::To([slider] { return slider ? slider->Value() : 0.0f; },
                          [slider](float value) {
                              if (slider) slider->SetValue(value);
                          },
                          fraction, BarSeconds)
                    .SetEase(Tween::Ease::OutQuad)
                    .SetTarget(*_slider);
}

void WindowMovesChestPanelView::PlayCollectStarsAnimation(Engine::Vector3 startPosition,
                                                          std::function<void()> onComplete) {
    FlyingCaseMovesView& flight = _flyingCaseStarViewFactory->Create();
    // Parented to the panel before it is initialised and launched, because the landing offset is
    // given in the panel's coordinates.
    flight.GetNode().SetParent(&GetNode(), false);
    flight.Initialize(startPosition);
    Engine::Ref<WindowMovesChestPanelView> self(this);
    // The caller's callback runs even if the panel is gone by the landing; only the nudge is
    // skipped. An empty callback is allowed.
    flight.StartFly(&GetNode(), FlyTargetOffset, [self, onComplete = std::move(onComplete)] {
        if (self) self->NudgeChest();
        if (onComplete) onComplete();
    });
}

// Moves the chest sideways from x 0 to 6 and back, in two yoyo loops.
void WindowMovesChestPanelView::NudgeChest() {
    UI::RectTransform& rect = UI::RectTransform::Ensure(_chestIcon->GetNode());
    _nudge.Kill();
    Render::Vector2 rest = rect.AnchoredPosition();
    // Landings can come close together. Resetting x after the kill makes each nudge start from 0,
    // so an interrupted one does not leave the chest shifted; y is kept.
    rest.x = 0;
    rect.SetAnchoredPosition(rest);
    Engine::Ref<UI::RectTransform> chest(rect);
    _nudge = Tween::To([chest] { return chest ? chest->AnchoredPosition().x : 0.0f; },
                       [chest](float x) {
                           if (!chest) return;
                           // The position is read again at each step so that only x is overwritten
                           // and a change of y in the meantime survives.
                           Render::Vector2 at = chest->AnchoredPosition();
                           at.x = x;
                           chest->SetAnchoredPosition(at);
                       },
                       6.0f, 0.2)
                 .SetEase(Tween::Ease::OutQuad)
                 .SetLoops(2, Tween::LoopType::Yoyo)
                 .SetTarget(rect);
}

}  // namespace Tidewell::Purchasing
