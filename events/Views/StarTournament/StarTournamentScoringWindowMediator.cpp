#include "events/Views/StarTournament/StarTournamentScoringWindowMediator.h"

#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentScoringWindowMediator> registration;
}  // namespace

void StarTournamentScoringWindowMediator::OnRegister() {
    auto* gameEvent = _eventsManager->GetEvent<StarTournamentEvent>();
    if (gameEvent == nullptr) return;
    View->InitializeByMediator(gameEvent->GetProcessingStateRemainingTime());
    StartRoutine(TickRoutine());
}

// The tournament is looked up at every tick: one the manager has finished is no longer counted down.
Engine::Routine StarTournamentScoringWindowMediator::TickRoutine() {
    co_await Engine::WaitSeconds{1};
    while (auto* gameEvent = _eventsManager->GetEvent<StarTournamentEvent>()) {
        const std::chrono::seconds left = gameEvent->GetProcessingStateRemainingTime();
        View->UpdateTimer(left);
        if (left.count() <= 0) View->Close();
        co_await Engine::WaitSeconds{1};
    }
}

}  // namespace Tidewell::Events
