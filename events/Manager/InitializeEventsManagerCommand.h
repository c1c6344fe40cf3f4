#pragma once
// On ApplicationStartSignal, after the profile is loaded: starts loading the live events.
#include "events/IEventsManager.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class InitializeEventsManagerCommand {
public:
    INJECT(InitializeEventsManagerCommand(IEventsManager& eventsManager)) : _eventsManager(eventsManager) {}
    void Execute() { _eventsManager.Initialize(); }

private:
    IEventsManager& _eventsManager;
};

}  // namespace Tidewell::Events
