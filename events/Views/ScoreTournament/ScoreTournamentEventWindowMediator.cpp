/*
 * Feeds the invitation its remaining time and asks for the tournament to start if it is not
 * running yet. Without a tournament at registration the window gets no timer and no start is
 * fired.
 */
#include "events/Views/ScoreTournament/ScoreTournamentEventWindowMediator.h"

#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentEventWindowMediator> registration;
}  // namespace

void ScoreTournamentEventWindowMediator::OnRegister() {
    auto* gameEvent = _eventsManager->GetEvent<ScoreTournamentEvent>();
    if (gameEvent == nullptr) return;
    View->InitializeByMediator(gameEvent->GetActiveStateRemainingTime());
    StartRoutine(TickRoutine());
    // Reopening the window for a tournament already running fires nothing.
    if (!gameEvent->Runned()) _tryStartRunnableEventSignal->Fire(&typeid(ScoreTournamentEvent));
}

Engine::Routine ScoreTournamentEventWindowMediator::TickRoutine() {
    while (true) {
        // Asked again each second: the event may have ended while the window stood open.
        auto* gameEvent = _eventsManager->GetEvent<ScoreTournamentEvent>();
        // The countdown ends with the event; the window stays open with the last time drawn.
        if (gameEvent == nullptr) co_return;
        View->UpdateTimer(gameEvent->GetActiveStateRemainingTime());
        co_await Engine::WaitSeconds{1};
    }
}

}  // namespace Tidewell::Events
