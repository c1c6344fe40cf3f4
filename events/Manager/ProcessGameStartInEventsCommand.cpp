/*
 * Passes the game to events in a copied active list, saving those that return true.
 */
#include "events/Manager/ProcessGameStartInEventsCommand.h"

namespace Tidewell::Events {

void ProcessGameStartInEventsCommand::Execute() {
    for (const auto& gameEvent : _eventsManager.GetAllActualEvents())
        if (gameEvent->ProcessGameStart(_game)) _eventsManager.SaveEvent(*gameEvent);
}

}  // namespace Tidewell::Events
