/*
 * Shows the saved amount through a gradual counter and tints its label. UpdateState stores the
 * capacity that UpdateCurrencyReward later compares amounts with, so it has to run first. Both
 * animation routines follow the same timing, coin, bump, then number, and finish in
 * UpdateCurrencyReward, which decides between a number and "Full". One tween handle is shared by
 * the colour methods, and each kills the old tween before it sets a colour.
 */
#include "events/Views/PiggyBank/PiggyBankButtonView.h"

#include "core/Localization/T.h"
#include "events/PiggyBankEvent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Waits.h"
#include "platform/tween/Color4.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<PiggyBankButtonView> registration;

constexpr Render::Color Red{1, 0, 0, 1};
}  // namespace

void PiggyBankButtonView::Awake() {
    EventButtonView::Awake();
    // Taken before any tint is applied, since SetColor and PlayFullnessAnimation both go back to
    // this colour.
    _valueLabelStartColor = _valueLabel->GetColor();
}

void PiggyBankButtonView::UpdateState(IGameEvent* gameEvent) {
    auto* bank = dynamic_cast<PiggyBankEvent*>(gameEvent);
    if (bank == nullptr || !bank->Active()) {
        _button->GetNode().SetActive(false);
        // Raised on the hidden path too, so listeners hear of every state update.
        UpdateStateEvent.Raise();
        return;
    }
    _button->GetNode().SetActive(true);
    _timerLabel->GetNode().SetActive(false);
    // Must be set before the amounts below: with the initial 0, an amount of 0 or more would read
    // "Full".
    _maxHardCurrencyForReward = bank->Settings().MaxHardCurrencyForReward;
    // After a won level the button starts from the amount before it; the charging then counts up.
    if (_sceneOptions != nullptr && _sceneOptions->Win && bank->FromLevel)
        UpdateCurrencyReward(bank->PreLevelAmount, true);
    else UpdateCurrencyReward(bank->GetHardCurrencyReward(), true);
    UpdateStateEvent.Raise();
}

void PiggyBankButtonView::UpdateTimer(std::chrono::seconds time) { (void)time; }

void PiggyBankButtonView::UpdateCurrencyReward(int amount, bool force) {
    if (amount >= _maxHardCurrencyForReward) {
        // The count is stopped first so that a later step does not write a number over "Full".
        // With a capacity of 100, an amount of 99 still shows as a number and 100 takes this
        // branch.
        _valueGradualCounterLabel->Stop();
        _valueGradualCounterLabel->UpdateValueQuietly(amount);
        _valueLabel->SetText(Localization::T::GetString("Full"));
    } else if (force) {
        _valueGradualCounterLabel->SetValue(amount);
    } else {
        _valueGradualCounterLabel->UpdateGradually(amount, 0, 0, 0.1f, 0, 1);
    }
}

void PiggyBankButtonView::SetColor(bool isFull) {
    // A tween left running would go on writing its own colour over this one.
    _colorTween.Kill();
    _valueLabel->SetColor(isFull ? Red : _valueLabelStartColor);
}

void PiggyBankButtonView::PlayFullnessAnimation() {
    _colorTween.Kill();
    _valueLabel->SetColor(_valueLabelStartColor);
    // The tween can outlive the label, so both lambdas hold a checked reference instead of a plain
    // pointer. With the label gone, the getter answers with the end colour and the setter does
    // nothing.
    Engine::Ref<UI::Label> label(*_valueLabel);
    _colorTween = Tween::To(
                      [label] {
                          const Render::Color c = label ? label->GetColor() : Red;
                          return Tween::Color4{c.r, c.g, c.b, c.a};
                      },
                      [label](Tween::Color4 c) {
                          if (label) label->SetColor({c.r, c.g, c.b, c.a});
                      },
                      Tween::Color4{Red.r, Red.g, Red.b, Red.a}, 0.35)
                      .SetEase(Tween::Ease::InCubic)
                      .SetTarget(*_valueLabel);
}

void PiggyBankButtonView::PlayChargingAnimation(int delta, int amount, bool shouldInrease,
                                                std::function<void()> onComplete) {
    if (shouldInrease) StartRoutine(PlayChargingAnimationRoutine(delta, amount, std::move(onComplete)));
    else StartRoutine(PlayFullAnimationRoutine(delta, amount, std::move(onComplete)));
}

Engine::Routine PiggyBankButtonView::PlayChargingAnimationRoutine(int delta, int amount,
                                                                  std::function<void()> onComplete) {
    // With a delta of 20 and an amount of 120 the label starts at 100, the coin carries 20, the
    // bump comes after 1.275 seconds and the count to 120 begins after 1.6.
    _valueGradualCounterLabel->SetValue(amount - delta);
    _coin->PlayAnimation(delta);
    if (_audioPlayer) _audioPlayer->Play(CoinAppearSoundId, false, false);
    co_await Engine::WaitSeconds{1.275};
    Bump();
    co_await Engine::WaitSeconds{0.325};
    // Called before the number starts to count, so whatever the caller holds is given back while
    // the label is still moving.
    if (onComplete) onComplete();
    bool settled = false;
    // Subscribed before the count starts, so a count that settles at once is not missed. The wait
    // also ends when the counter is no longer counting, which covers a count stopped from
    // elsewhere.
    Engine::Connection settle = _valueGradualCounterLabel->LabelSettled.Add([&settled] { settled = true; });
    _valueGradualCounterLabel->UpdateGradually(amount, 0, 0, 0.1f, 0, 1);
    co_await Engine::WaitUntil{[&settled, this] { return settled || !_valueGradualCounterLabel->Counting(); }};
    settle.Disconnect();
    // The count above writes plain numbers; this call turns the last one into "Full" if the amount
    // has reached the capacity.
    UpdateCurrencyReward(amount, false);
}

// onComplete is not called on this path; the mediator passes an empty one and takes no hold for
// it.
Engine::Routine PiggyBankButtonView::PlayFullAnimationRoutine(int delta, int amount, std::function<void()> onComplete) {
    (void)onComplete;
    _coin->PlayAnimation(delta);
    co_await Engine::WaitSeconds{1.275};
    Bump();
    co_await Engine::WaitSeconds{0.325};
    UpdateCurrencyReward(amount, false);
}

}  // namespace Tidewell::Events
