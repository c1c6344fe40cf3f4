/*
 * Calls ProcessGameInit on a copy of the active list and saves events that return true.
 */
#include "events/Manager/ProcessGameInitInEventsCommand.h"

namespace Tidewell::Events {

void ProcessGameInitInEventsCommand::Execute() {
    for (const auto& gameEvent : _eventsManager.GetAllActualEvents())
        if (gameEvent->ProcessGameInit()) _eventsManager.SaveEvent(*gameEvent);
}

}  // namespace Tidewell::Events
