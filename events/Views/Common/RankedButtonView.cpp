/*
 * Shows a ranked event's button with its rank plate and either a timer or a status text, and plays
 * the coin's flight when the count grows. ShowState and Hide both end by raising UpdateStateEvent,
 * after the node's state is set, so listeners see the new state.
 */
#include "events/Views/Common/RankedButtonView.h"

#include "core/Localization/T.h"

namespace Tidewell::Events {

void RankedButtonView::Hide() {
    _button->GetNode().SetActive(false);
    UpdateStateEvent.Raise();
}

void RankedButtonView::ShowState(bool ranked, int rank, std::optional<RankedEventStage> stage, int& lastUserRank) {
    _button->GetNode().SetActive(true);
    _timerLabel->GetNode().SetActive(false);
    _infoLabel->GetNode().SetActive(false);
    if (ranked) {
        _rankPlate->SetActive(true);
        // The caller keeps lastUserRank between calls, and 0 means no rank was shown yet. With 12
        // stored and a new rank of 9, the label starts at 12 and runs to 9, then 9 is stored.
        if (lastUserRank != 0) {
            _rankLabel->SetValue(lastUserRank);
            _rankLabel->UpdateGradually(rank, 0, 0, 0.1f, 0, 1);
        } else {
            _rankLabel->SetValue(rank);
        }
        lastUserRank = rank;
    } else {
        _rankPlate->SetActive(false);
    }
    // A missing stage counts as Active and shows the timer.
    switch (stage.value_or(RankedEventStage::Active)) {
        case RankedEventStage::Rewarding:
            _infoLabel->SetText(Localization::T::GetString("Results"));
            _infoLabel->GetNode().SetActive(true);
            break;
        case RankedEventStage::Processing:
            _infoLabel->SetText(Localization::T::GetString("Processing"));
            _infoLabel->GetNode().SetActive(true);
            break;
        case RankedEventStage::Active:
            _timerLabel->GetNode().SetActive(true);
            break;
    }
    // The right column packs its buttons on this notice: without it the button would never get a slot.
    UpdateStateEvent.Raise();
}

void RankedButtonView::ShowTooltip() { _offlineTooltip->ToggleState(2); }

void RankedButtonView::PlayChargingAnimation(int delta, int amount, std::function<void()> onComplete) {
    StartRoutine(PlayChargingAnimationRoutine(delta, amount, std::move(onComplete)));
}

Engine::Routine RankedButtonView::PlayChargingAnimationRoutine(int delta, int amount,
                                                               std::function<void()> onComplete) {
    (void)amount;
    _coin->PlayAnimation(delta);
    // The callback waits on time, not on the coin; 1.6 s equals the hide delay in
    // FlyingUIIconView.
    co_await Engine::WaitSeconds{1.6};
    if (onComplete) onComplete();
}

}  // namespace Tidewell::Events
