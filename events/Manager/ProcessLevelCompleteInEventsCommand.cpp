/*
 * Runs the win hook of each active event; a hook's true return marks its event as changed and
 * leads to one profile save after the loop.
 */
#include "events/Manager/ProcessLevelCompleteInEventsCommand.h"

namespace Tidewell::Events {

void ProcessLevelCompleteInEventsCommand::Execute() {
    bool changed = false;
    for (const auto& gameEvent : _eventsManager.GetAllActualEvents()) {
        if (gameEvent->ProcessLevelComplete(_game, _player)) {
            _eventsManager.SaveEvent(*gameEvent);
            changed = true;
        }
    }
    if (changed) _savePlayerProfileSignal->Fire();
}

}  // namespace Tidewell::Events
