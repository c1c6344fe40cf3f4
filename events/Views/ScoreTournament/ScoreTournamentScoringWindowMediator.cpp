/*
 * Counts the processing stage down in the open window and closes it at zero. Registration draws
 * the first value, then the routine takes over.
 */
#include "events/Views/ScoreTournament/ScoreTournamentScoringWindowMediator.h"

#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentScoringWindowMediator> registration;
}  // namespace

void ScoreTournamentScoringWindowMediator::OnRegister() {
    auto* gameEvent = _eventsManager->GetEvent<ScoreTournamentEvent>();
    if (gameEvent == nullptr) return;
    View->InitializeByMediator(gameEvent->GetProcessingStateRemainingTime());
    StartRoutine(TickRoutine());
}

Engine::Routine ScoreTournamentScoringWindowMediator::TickRoutine() {
    // The first value was drawn on registration, so the routine waits before its first redraw.
    co_await Engine::WaitSeconds{1};
    while (true) {
        auto* gameEvent = _eventsManager->GetEvent<ScoreTournamentEvent>();
        // A tournament that has vanished counts as zero seconds left, so the window closes and
        // does not hang on an old time.
        const std::chrono::seconds left =
            gameEvent != nullptr ? gameEvent->GetProcessingStateRemainingTime() : std::chrono::seconds(0);
        View->UpdateTimer(left);
        if (left.count() <= 0) {
            View->Close();
            co_return;
        }
        co_await Engine::WaitSeconds{1};
    }
}

}  // namespace Tidewell::Events
