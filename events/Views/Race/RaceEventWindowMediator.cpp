/*
 * Looks the race up once on registering and keeps the pointer for the ticks that follow.
 */
#include "events/Views/Race/RaceEventWindowMediator.h"

#include "events/Views/Race/RaceInfoWindow.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<RaceEventWindowMediator> registration;
}  // namespace

void RaceEventWindowMediator::OnRegister() {
    // The manager keeps every event it built for its whole life, which outlasts the lobby's windows.
    _race = _eventsManager->GetEvent<RaceEvent>();
    // Without a race nothing is connected or started, so TickRoutine, which uses _race unchecked,
    // runs only with a valid pointer.
    if (_race == nullptr) return;
    _connections.Add(View->InfoButtonClicked.Add([this] { OnInfoButtonClicked(); }));
    View->InitializeByMediator(_race->GetActiveStateRemainingTime());
    StartRoutine(TickRoutine());
    // Only a race that has not run yet is asked to start; the countdown above begins either way.
    if (!_race->Runned()) _tryStartRunnableEventSignal->Fire(&typeid(RaceEvent));
}

Engine::Routine RaceEventWindowMediator::TickRoutine() {
    // The loop has no exit of its own; each pass reads the remaining time afresh, so delays
    // between ticks do not add up.
    while (true) {
        View->UpdateTimer(_race->GetActiveStateRemainingTime());
        co_await Engine::WaitSeconds{1};
    }
}

void RaceEventWindowMediator::OnInfoButtonClicked() {
    _pushWindowSignal->Fire(WindowType<RaceInfoWindow>(), WindowOptions::Empty());
    View->Close();
}

}  // namespace Tidewell::Events
