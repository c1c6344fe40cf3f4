/*
 * Drives the lobby's tournament button: it plays the score charge after a won level, redraws on
 * ranked updates and picks the window a click opens. The charge holds the shared view state from
 * Animate to Release, and clicks are ignored while that state reports animation. _holdsViewState
 * records that this mediator owes a Release, which comes either from the animation's end or from
 * OnRemove. The last seen stage decides whether MustBeUpdated asks for a redraw.
 */
#include "events/Views/ScoreTournament/ScoreTournamentButtonViewMediator.h"

#include "commerce/Rewards/RewardWindow.h"
#include "events/Views/ScoreTournament/ScoreTournamentEventWindow.h"
#include "events/Views/ScoreTournament/ScoreTournamentRewardOptions.h"
#include "events/Views/ScoreTournament/ScoreTournamentScoringWindow.h"
#include "events/Views/ScoreTournament/ScoreTournamentTableWindow.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentButtonViewMediator> registration;
}  // namespace

void ScoreTournamentButtonViewMediator::OnRegister() {
    Base::OnRegister();
    _connections.Add(_sceneAppearSignal->Subscribe([this] { TryCollectCurrencyReward(); }));
    _connections.Add(_rankedEventUpdateSignal->Subscribe(
        [this](const std::shared_ptr<BaseRankedEvent>& gameEvent) { OnRankedEventUpdate(gameEvent); }));
    // Remembers the stage at registration, so the first MustBeUpdated reports a change only if the
    // stage has moved since.
    if (auto* gameEvent = EventsManager->GetEvent<ScoreTournamentEvent>()) _lastEventStage = gameEvent->Stage();
}

void ScoreTournamentButtonViewMediator::OnRemove() {
    Base::OnRemove();
    // Removal in mid-charge gives the hold back here; clearing the flag first keeps a late
    // animation callback from releasing it a second time.
    if (_holdsViewState) {
        _holdsViewState = false;
        _viewState->Release();
    }
}

void ScoreTournamentButtonViewMediator::TryCollectCurrencyReward() {
    // The charge needs a won level behind this scene, and a second appearance during a running
    // charge must not take the hold again.
    if (_sceneOptions == nullptr || !_sceneOptions->Win || _holdsViewState) return;
    auto* gameEvent = EventsManager->GetEvent<ScoreTournamentEvent>();
    if (gameEvent == nullptr || !gameEvent->Active() || gameEvent->LastLevelScore <= 0) return;
    _viewState->Animate();
    // Set before the routine starts, since the callback releases only while the flag is up.
    _holdsViewState = true;
    // The routine runs on the view and may finish after this mediator is gone, so the callback
    // goes through a Ref and not through this.
    Engine::Ref<ScoreTournamentButtonViewMediator> self(this);
    View->StartRoutine(View->PlayChargingAnimationRoutine(gameEvent->LastLevelScore, gameEvent->UserScore, [self] {
        auto* mediator = self.Get();
        if (mediator == nullptr || !mediator->_holdsViewState) return;
        mediator->_holdsViewState = false;
        mediator->_viewState->Release();
    }));
}

void ScoreTournamentButtonViewMediator::OnRankedEventUpdate(const std::shared_ptr<BaseRankedEvent>& gameEvent) {
    if (dynamic_cast<ScoreTournamentEvent*>(gameEvent.get()) != nullptr) View->UpdateState(gameEvent.get());
}

bool ScoreTournamentButtonViewMediator::MustBeUpdated(IGameEvent& gameEvent) {
    auto* tournament = dynamic_cast<ScoreTournamentEvent*>(&gameEvent);
    if (tournament == nullptr) return false;
    const RankedEventStage stage = tournament->Stage();
    // Each call stores the stage it saw, so a change is reported once: after registering in
    // Active, the stages Active, Processing, Processing give false, true, false.
    const bool changed = stage != _lastEventStage;
    _lastEventStage = stage;
    return changed;
}

std::chrono::seconds ScoreTournamentButtonViewMediator::GetEventRemainingTime(IGameEvent& gameEvent) {
    auto* tournament = dynamic_cast<ScoreTournamentEvent*>(&gameEvent);
    // The tournament counts down to the end of its active stage; other events keep their general
    // remaining time.
    return tournament != nullptr ? tournament->GetActiveStateRemainingTime() : gameEvent.GetRemainingTime();
}

void ScoreTournamentButtonViewMediator::OnEventButtonClicked() {
    if (_viewState->AnimatedNow()) return;
    auto* gameEvent = EventsManager->GetEvent<ScoreTournamentEvent>();
    if (gameEvent == nullptr) return;
    const RankedEventStage stage = gameEvent->Stage();
    // An active tournament whose qualification is not passed yet opens the invitation; once
    // passed, the click goes on to the table.
    if (stage == RankedEventStage::Active && !gameEvent->QualificationPassed()) {
        _pushWindowSignal->Fire(WindowType<ScoreTournamentEventWindow>(), WindowOptions::Empty());
        return;
    }
    if (stage == RankedEventStage::Processing) {
        _pushWindowSignal->Fire(WindowType<ScoreTournamentScoringWindow>(), WindowOptions::Empty());
        return;
    }
    // Without a sync the table needs the network: offline, the click ends in a tooltip and opens
    // nothing. Online, the sync is fired and the table opens without waiting for its result.
    if (!gameEvent->SyncedInRewarding) {
        if (_device->InternetReachability() == Engine::Reachability::NotReachable) {
            View->ShowTooltip();
            return;
        }
        _syncRankedEventsSignal->Fire();
    }
    _pushWindowSignal->Fire(WindowType<ScoreTournamentTableWindow>(), WindowOptions::Empty());
    // The submit callback holds the signal itself, so it can still take the reward after this
    // button's mediator is destroyed.
    auto take = _takeEventRewardSignal;
    auto options =
        ScoreTournamentRewardOptions::Make(*gameEvent, [take] { take->Fire(&typeid(ScoreTournamentEvent)); });
    // Null options mean there is no rank reward to show, and the table opens alone.
    if (options != nullptr) _pushWindowSignal->Fire(WindowType<Purchasing::RewardWindow>(), options);
}

}  // namespace Tidewell::Events
