/*
 * Draws the lobby button from the tournament's state and plays its charging. UpdateState hides or
 * shows the button, fills the rank plate and turns on the label for the stage, raising
 * UpdateStateEvent on both paths. The remembered rank is static, so a button built later counts on
 * from it.
 */
#include "events/Views/ScoreTournamentButtonView.h"

#include "core/Localization/T.h"
#include "events/Kinds/ScoreTournamentEvent.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentButtonView> registration;
}  // namespace

int ScoreTournamentButtonView::_lastUserRank = 0;

void ScoreTournamentButtonView::Initialize(IGameEvent* gameEvent, std::chrono::seconds time) {
    EventButtonView::Initialize(gameEvent, time);
}

void ScoreTournamentButtonView::UpdateState(IGameEvent* gameEvent) {
    // The cast gives null for a null event or another kind, so both hide the button as an inactive
    // tournament does.
    auto* tournament = dynamic_cast<ScoreTournamentEvent*>(gameEvent);
    if (tournament == nullptr || !tournament->Active()) {
        _button->GetNode().SetActive(false);
        UpdateStateEvent.Raise();
        return;
    }
    _button->GetNode().SetActive(true);
    // Both labels go off first, so the one from an earlier stage cannot stay beside the one the
    // switch turns on.
    _timerLabel->GetNode().SetActive(false);
    _infoLabel->GetNode().SetActive(false);
    if (tournament->LeaderBoard.Size() > 1) {
        _rankPlate->SetActive(true);
        const int rank = tournament->UserRank();
        // Zero means no rank was shown yet, so the first is set at once. With 5 remembered and 3
        // now, the label starts at 5 and counts to 3.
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

void ScoreTournamentButtonView::ShowTooltip() { _offlineTooltip->ToggleState(2); }

void ScoreTournamentButtonView::PlayChargingAnimation(int delta, int amount, std::function<void()> onComplete) {
    StartRoutine(PlayChargingAnimationRoutine(delta, amount, std::move(onComplete)));
}

// The callback is held by value in the coroutine, so it outlives the caller during the wait; it
// may be empty.
Engine::Routine ScoreTournamentButtonView::PlayChargingAnimationRoutine(int delta, int amount,
                                                                        std::function<void()> onComplete) {
    (void)amount;
    _coin->PlayAnimation(delta);
    co_await Engine::WaitSeconds{1.6};
    if (onComplete) onComplete();
}

}  // namespace Tidewell::Events
