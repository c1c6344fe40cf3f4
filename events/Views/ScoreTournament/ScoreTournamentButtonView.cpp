/*
 * Draws the lobby button from the tournament's state and the last shown rank, which is static and
 * so outlives any single button.
 */
#include "events/Views/ScoreTournament/ScoreTournamentButtonView.h"

#include "events/Kinds/ScoreTournamentEvent.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<ScoreTournamentButtonView> registration;
}  // namespace

int ScoreTournamentButtonView::_lastUserRank = 0;

void ScoreTournamentButtonView::UpdateState(IGameEvent* gameEvent) {
    // An event of another kind reaches ShowRankedState as null.
    ShowRankedState(dynamic_cast<ScoreTournamentEvent*>(gameEvent), _lastUserRank);
}

}  // namespace Tidewell::Events
