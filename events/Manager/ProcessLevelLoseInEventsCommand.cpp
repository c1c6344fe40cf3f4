/*
 * Runs each active event's loss hook and stores the events that return true; no profile save is
 * fired here.
 */
#include "events/Manager/ProcessLevelLoseInEventsCommand.h"

namespace Tidewell::Events {

void ProcessLevelLoseInEventsCommand::Execute() {
    for (const auto& gameEvent : _eventsManager.GetAllActualEvents())
        if (gameEvent->ProcessLevelLose(_game)) _eventsManager.SaveEvent(*gameEvent);
}

}  // namespace Tidewell::Events
