/*
 * Passes the event on to the ranked button's drawing as a RaceEvent, or as null when it is of
 * another kind.
 */
#include "events/Views/Race/RaceButtonView.h"

#include "events/Kinds/RaceEvent.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<RaceButtonView> registration;
}  // namespace

// Static, so the rank outlives a single button.
int RaceButtonView::_lastUserRank = 0;

void RaceButtonView::UpdateState(IGameEvent* gameEvent) {
    ShowRankedState(dynamic_cast<RaceEvent*>(gameEvent), _lastUserRank);
}

}  // namespace Tidewell::Events
