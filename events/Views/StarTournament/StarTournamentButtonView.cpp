/*
 * Ties the shared ranked button to the star tournament: it hands over the event with this class's
 * own static rank, and times the charging with a bump near its end.
 */
#include "events/Views/StarTournament/StarTournamentButtonView.h"

#include "events/StarTournamentEvent.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<StarTournamentButtonView> registration;
}  // namespace

int StarTournamentButtonView::_lastUserRank = 0;

void StarTournamentButtonView::UpdateState(IGameEvent* gameEvent) {
    // Another kind of event is passed on as null.
    ShowRankedState(dynamic_cast<StarTournamentEvent*>(gameEvent), _lastUserRank);
}

Engine::Routine StarTournamentButtonView::PlayChargingAnimationRoutine(int delta, int amount,
                                                                       std::function<void()> onComplete) {
    (void)amount;
    _coin->PlayAnimation(delta);
    co_await Engine::WaitSeconds{1.275};
    Bump();
    // The two waits add up to 1.6 seconds, with the bump at 1.275 and the callback after both.
    co_await Engine::WaitSeconds{0.325};
    if (onComplete) onComplete();
}

}  // namespace Tidewell::Events
