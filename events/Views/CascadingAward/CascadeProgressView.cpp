/*
 * Shows a stage's count as text and as a bar, either set at once or moved by a tween.
 * InitializeByMediator has to run before the first UpdateStageProgress, which hands the stored
 * reward values and skins to the reward view. AnimateStageProgress shares the bar and the text
 * with it and keeps its tween in _progressTween, so that a new animation can replace a running
 * one.
 */
#include "events/Views/CascadingAward/CascadeProgressView.h"

#include <cmath>

#include "core/Widgets/TimeSpanExt.h"
#include "platform/engine/Node.h"
#include "platform/i18n/Format.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<CascadeProgressView> registration;

// The casts keep the division from being done in integers, where 3 of 10 would give 0. A max of 0
// or less yields an empty bar instead of a division by zero.
float Fraction(int count, int max) { return max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0; }
}  // namespace

void CascadeProgressView::InitializeByMediator(const RewardValues& rewardValues, std::vector<int> rewardSkins) {
    _rewardValues = rewardValues;
    _rewardValueSkins = std::move(rewardSkins);
    _buttonClick = _button->OnClick().AddListener([this] { EventButtonClicked.Raise(); });
}

void CascadeProgressView::UpdateIcon(int resource) {
    _iconImage->SetSprite(resource == 2 ? _iconRed : resource == 3 ? _iconYellow : _iconSeagull);
}

void CascadeProgressView::UpdateState(const IGameEvent* gameEvent) {
    GetNode().SetActive(gameEvent != nullptr && gameEvent->Active());
}

void CascadeProgressView::UpdateStageProgress(int current, int max, const std::vector<CascadingAward>& rewards,
                                              bool force) {
    _progressText->SetText(I18n::Format("{0}/{1}", current, max));
    _progress->SetValue(Fraction(current, max));
    // Later calls refresh only the count and the bar, so a new stage's prize appears only with
    // force.
    if (_rewardsInitialized && !force) return;
    _rewardsInitialized = true;
    _rewardView->UpdateReward(rewards, _rewardValues, _rewardValueSkins);
}

Tween::Handle CascadeProgressView::AnimateStageProgress(int current, int prev, int max) {
    _progressText->SetText(I18n::Format("{0}/{1}", prev, max));
    _progress->SetValue(Fraction(prev, max));
    // Stops an earlier animation, which would otherwise go on writing to the same bar and text.
    _progressTween.Kill();
    Engine::Ref<CascadeProgressView> self(this);
    // The bar was put at prev above because the tween reads its start from the slider. Each
    // callback tests self first, as the view may be gone before the tween ends.
    _progressTween = Tween::To([self] { return self ? self->_progress->Value() : 0.0f; },
                               [self, max](float value) {
                                   if (!self) return;
                                   self->_progress->SetValue(value);
                                   // The count is worked back from the bar: at 0.37 with a max of
                                   // 10 it shows 4/10.
                                   self->_progressText->SetText(I18n::Format(
                                       "{0}/{1}", static_cast<int>(std::lround(value * static_cast<float>(max))), max));
                               },
                               Fraction(current, max), 0.45)
                         .SetEase(Tween::Ease::InOutSine)
                         .SetTarget(GetNode())
                         .OnComplete([self, current, max] {
                             // Writes the exact count at the end, since the value worked back from
                             // the bar can differ, for example when max is 0 and the bar stays
                             // empty.
                             if (self) self->_progressText->SetText(I18n::Format("{0}/{1}", current, max));
                         });
    return _progressTween;
}

void CascadeProgressView::Bump() { Tween::PunchScale(*_icon, Engine::Vector3{0.5f, 0.5f, 0.5f}, 0.25, 10, 1); }

void CascadeProgressView::UpdateTimer(std::chrono::duration<double> eventTime) {
    _timerLabel->SetText(TimeSpanExt::FormatTime(eventTime));
}

}  // namespace Tidewell::Events
