/*
 * Shows the tournament's lobby button according to the event's state: hidden when inactive,
 * otherwise with a rank plate and either a stage text or the timer. UpdateState recomputes all of
 * this on each call and ends by raising UpdateStateEvent. The charging animation runs apart from
 * it as a timed routine.
 */
#include "events/Views/StarTournamentButtonView.h"

#include "core/Localization/T.h"
#include "events/StarTournamentEvent.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentButtonView> registration;
}  // namespace

// Static, so the last shown rank outlives a single button; 0 means none has been shown yet.
int StarTournamentButtonView::_lastUserRank = 0;

void StarTournamentButtonView::Initialize(IGameEvent* gameEvent, std::chrono::seconds time) {
    EventButtonView::Initialize(gameEvent, time);
}

void StarTournamentButtonView::UpdateState(IGameEvent* gameEvent) {
    auto* tournament = dynamic_cast<StarTournamentEvent*>(gameEvent);
    if (tournament == nullptr || !tournament->Active()) {
        _button->GetNode().SetActive(false);
        // Raised on this early exit too, so that listeners learn the button has gone.
        UpdateStateEvent.Raise();
        return;
    }
    _button->GetNode().SetActive(true);
    // Both labels are hidden first, so the stage switch below leaves only the fitting one visible.
    _timerLabel->GetNode().SetActive(false);
    _infoLabel->GetNode().SetActive(false);
    // A player alone in the table gets no rank plate, and the remembered rank stays as it was.
    if (tournament->LeaderBoard.Size() > 1) {
        _rankPlate->SetActive(true);
        const int rank = tournament->UserRank();
        // If the last rank was 5 and the new one is 3, the label starts at 5 and moves to 3; a
        // first showing sets 3 directly.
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
    switch (tournament->Stage()) {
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

void StarTournamentButtonView::ShowTooltip() { _offlineTooltip->ToggleState(2); }

void StarTournamentButtonView::PlayChargingAnimation(int delta, int amount, std::function<void()> onComplete) {
    StartRoutine(PlayChargingAnimationRoutine(delta, amount, std::move(onComplete)));
}

Engine::Routine StarTournamentButtonView::PlayChargingAnimationRoutine(int delta, int amount,
                                                                       std::function<void()> onComplete) {
    (void)amount;
    _coin->PlayAnimation(delta);
    // The bump comes 1.275 seconds after the coin starts and the callback 0.325 later, 1.6 seconds
    // in all.
    co_await Engine::WaitSeconds{1.275};
    Bump();
    co_await Engine::WaitSeconds{0.325};
    // An empty std::function would throw when called, so callers may pass none.
    if (onComplete) onComplete();
}

}  // namespace Tidewell::Events
