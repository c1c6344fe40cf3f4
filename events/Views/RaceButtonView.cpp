/*
 * Shows or hides the race button according to the event and plays the animation for points won.
 * UpdateState raises UpdateStateEvent on both of its paths, once the button's visibility is
 * settled. The last rank is static, so a new button can count on from the rank an earlier one
 * showed.
 */
#include "events/Views/RaceButtonView.h"

#include "events/Kinds/RaceEvent.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<RaceButtonView> registration;
}  // namespace

int RaceButtonView::_lastUserRank = 0;

void RaceButtonView::Initialize(IGameEvent* gameEvent, std::chrono::seconds time) {
    EventButtonView::Initialize(gameEvent, time);
}

void RaceButtonView::UpdateState(IGameEvent* gameEvent) {
    auto* race = dynamic_cast<RaceEvent*>(gameEvent);
    // An event of another kind makes the cast null and hides the button just as an inactive race
    // does.
    if (race == nullptr || !race->Active()) {
        _button->GetNode().SetActive(false);
        UpdateStateEvent.Raise();
        return;
    }
    _button->GetNode().SetActive(true);
    _timerLabel->GetNode().SetActive(false);
    _infoLabel->GetNode().SetActive(false);
    // A board with one entry or none hides the plate and leaves _lastUserRank as it was.
    if (race->LeaderBoard.Size() > 1) {
        _rankPlate->SetActive(true);
        const int rank = race->UserRank();
        // 0 means that no rank has been shown yet, so the new one is set at once. Otherwise the
        // label starts from the old rank: with 5 stored and 3 now, it shows 5 and moves to 3.
        if (_lastUserRank != 0) {
            _rankLabel->SetValue(_lastUserRank);
            _rankLabel->UpdateGradually(rank, 0, 0, 0.1f, 0, 1);
        } else {
            _rankLabel->SetValue(rank);
        }
        _lastUserRank = rank;
    } else {
        _rankPlate->SetActive(false);
    }
    _timerLabel->GetNode().SetActive(true);
    // The right column packs its buttons on this notice: without it the button would never get a slot.
    UpdateStateEvent.Raise();
}

void RaceButtonView::ShowTooltip() { _offlineTooltip->ToggleState(2); }

void RaceButtonView::PlayChargingAnimation(int delta, int amount, std::function<void()> onComplete) {
    StartRoutine(PlayChargingAnimationRoutine(delta, amount, std::move(onComplete)));
}

Engine::Routine RaceButtonView::PlayChargingAnimationRoutine(int delta, int amount, std::function<void()> onComplete) {
    (void)amount;
    _coin->PlayAnimation(delta);
    // The wait is a fixed time, not tied to the coin's own end; onComplete runs only after it and
    // may be empty.
    co_await Engine::WaitSeconds{1.6};
    if (onComplete) onComplete();
}

}  // namespace Tidewell::Events
