/*
 * Ties the invitation window to the events manager and the signals. Registering fills the timer,
 * starts the countdown routine and then tries to enter the player. The event is looked up by type
 * wherever it is needed and its pointer is not stored, so a tournament that has gone simply reads
 * as null.
 */
#include "events/Views/StarTournament/StarTournamentEventWindowMediator.h"

#include <typeinfo>

#include "core/Windows/WindowType.h"
#include "events/Views/StarTournament/StarTournamentInfoWindow.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentEventWindowMediator> registration;
}  // namespace

void StarTournamentEventWindowMediator::OnRegister() {
    auto* gameEvent = _eventsManager->GetEvent<StarTournamentEvent>();
    if (gameEvent == nullptr) return;
    _connections.Add(View->InfoButtonClicked.Add([this] { OnInfoButtonClicked(); }));
    View->InitializeByMediator(gameEvent->GetActiveStateRemainingTime());
    StartRoutine(TickRoutine());
    TryStartEvent();
}

void StarTournamentEventWindowMediator::TryStartEvent() {
    auto* gameEvent = _eventsManager->GetEvent<StarTournamentEvent>();
    // Runned() keeps a reopened window from firing the start signal for a tournament that already
    // reports itself run.
    if (gameEvent != nullptr && gameEvent->Active() && !gameEvent->Runned())
        _tryStartRunnableEventSignal->Fire(&typeid(StarTournamentEvent));
}

void StarTournamentEventWindowMediator::OnInfoButtonClicked() {
    _pushWindowSignal->Fire(WindowType<StarTournamentInfoWindow>(), WindowOptions::Empty());
    View->Close();
}

// The tournament is looked up at every tick: one the manager has finished is no longer counted down.
Engine::Routine StarTournamentEventWindowMediator::TickRoutine() {
    // Fetched again after each wait; a null ends the routine for good, with no further UpdateTimer
    // call.
    while (auto* gameEvent = _eventsManager->GetEvent<StarTournamentEvent>()) {
        View->UpdateTimer(gameEvent->GetActiveStateRemainingTime());
        co_await Engine::WaitSeconds{1};
    }
}

}  // namespace Tidewell::Events
