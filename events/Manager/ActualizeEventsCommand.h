#pragma once
// After a level, on the way back to the lobby: a full check, so the lobby shows the events as they now are.
#include "events/IEventsManager.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class ActualizeEventsCommand {
public:
    INJECT(ActualizeEventsCommand(IEventsManager& eventsManager)) : _eventsManager(eventsManager) {}
    void Execute() { _eventsManager.ActualizeEvents(); }

private:
    IEventsManager& _eventsManager;
};

}  // namespace Tidewell::Events
