/*
 * Links the star tournament's signals and clicks to its button. When the scene appears after a
 * win, the charging starts and holds the shared view state until its callback or OnRemove releases
 * it. The remembered stage decides when the button needs a refresh, and a click is led by the
 * current stage.
 */
#include "events/Views/StarTournament/StarTournamentButtonViewMediator.h"

#include "core/Windows/LostConnectionWindow.h"
#include "events/Views/StarTournament/StarTournamentEventWindow.h"
#include "events/Views/StarTournament/StarTournamentRewardingWindow.h"
#include "events/Views/StarTournament/StarTournamentScoringWindow.h"
#include "events/Views/StarTournament/StarTournamentTableWindow.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentButtonViewMediator> registration;
}  // namespace

void StarTournamentButtonViewMediator::OnRegister() {
    Base::OnRegister();
    _connections.Add(_sceneAppearSignal->Subscribe([this] { TryCollectReward(); }));
    _connections.Add(_rankedEventUpdateSignal->Subscribe(
        [this](const std::shared_ptr<BaseRankedEvent>& gameEvent) { OnRankedEventUpdate(gameEvent); }));
    // Without this start value, a tournament already in Processing would count as changed at the
    // first check, since the field starts as Active.
    if (auto* gameEvent = EventsManager->GetEvent<StarTournamentEvent>()) _lastEventStage = gameEvent->Stage();
}

void StarTournamentButtonViewMediator::OnRemove() {
    Base::OnRemove();
    // Removal can come in the middle of the charging. Clearing the flag makes a later callback do
    // nothing, so the view state is released once.
    if (_holdsViewState) {
        _holdsViewState = false;
        _viewState->Release();
    }
}

void StarTournamentButtonViewMediator::TryCollectReward() {
    if (_sceneOptions == nullptr || !_sceneOptions->Win) return;
    auto* gameEvent = EventsManager->GetEvent<StarTournamentEvent>();
    if (gameEvent != nullptr && gameEvent->Active() && gameEvent->LastLevelScore > 0) CollectReward(*gameEvent);
}

void StarTournamentButtonViewMediator::CollectReward(StarTournamentEvent& gameEvent) {
    // One charging holds the state at a time; a second request while it runs is dropped.
    if (_holdsViewState) return;
    _viewState->Animate();
    _holdsViewState = true;
    // The callback runs after a delay, so it goes through a reference that it checks for null
    // instead of a bare pointer to the mediator.
    Engine::Ref<StarTournamentButtonViewMediator> self(this);
    View->StartRoutine(View->PlayChargingAnimationRoutine(gameEvent.LastLevelScore, gameEvent.UserScore, [self] {
        auto* mediator = self.Get();
        if (mediator == nullptr || !mediator->_holdsViewState) return;
        mediator->_holdsViewState = false;
        mediator->_viewState->Release();
    }));
}

void StarTournamentButtonViewMediator::OnRankedEventUpdate(const std::shared_ptr<BaseRankedEvent>& gameEvent) {
    // The signal carries ranked events of other kinds too, and those must not redraw this button.
    if (dynamic_cast<StarTournamentEvent*>(gameEvent.get()) != nullptr) View->UpdateState(gameEvent.get());
}

// Asking also stores the stage, so a move from Active to Processing gives true once and false on
// the next call.
bool StarTournamentButtonViewMediator::MustBeUpdated(IGameEvent& gameEvent) {
    auto* tournament = dynamic_cast<StarTournamentEvent*>(&gameEvent);
    if (tournament == nullptr) return false;
    const RankedEventStage stage = tournament->Stage();
    const bool changed = stage != _lastEventStage;
    _lastEventStage = stage;
    return changed;
}

std::chrono::seconds StarTournamentButtonViewMediator::GetEventRemainingTime(IGameEvent& gameEvent) {
    auto* tournament = dynamic_cast<StarTournamentEvent*>(&gameEvent);
    return tournament != nullptr ? tournament->GetActiveStateRemainingTime() : gameEvent.GetRemainingTime();
}

// Clicks do nothing while the view state is animated. The table opens only when the earlier cases
// have not returned, as for a qualified player in the Active stage.
void StarTournamentButtonViewMediator::OnEventButtonClicked() {
    if (_viewState->AnimatedNow()) return;
    auto* gameEvent = EventsManager->GetEvent<StarTournamentEvent>();
    if (gameEvent == nullptr) return;
    const RankedEventStage stage = gameEvent->Stage();
    if (stage == RankedEventStage::Active && !gameEvent->QualificationPassed()) {
        OpenWindow(WindowType<StarTournamentEventWindow>());
        return;
    }
    if (stage == RankedEventStage::Processing) {
        OpenWindow(WindowType<StarTournamentScoringWindow>());
        return;
    }
    // The unqualified and Processing cases have returned by now, so a sync is asked for only
    // before the table or the results.
    if (!gameEvent->SyncedInRewarding) _syncRankedEventsSignal->Fire();
    if (stage == RankedEventStage::Rewarding) {
        // Results already synced can be opened offline; otherwise a connection is needed, and
        // without one the player gets the lost-connection window.
        if (gameEvent->SyncedInRewarding || _device->InternetReachability() != Engine::Reachability::NotReachable)
            OpenWindow(WindowType<StarTournamentRewardingWindow>());
        else _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), WindowOptions::Empty());
        return;
    }
    OpenWindow(WindowType<StarTournamentTableWindow>());
}

void StarTournamentButtonViewMediator::OpenWindow(const WindowTypeKey& window) {
    _pushWindowSignal->Fire(window, WindowOptions::Empty());
}

}  // namespace Tidewell::Events
