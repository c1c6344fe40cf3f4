#pragma once
// On the level's set-up, after the level's own commands: each active event's set-up hook; an event that changed is stored.
#include <memory>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "events/IEventsManager.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class ProcessGameInitInEventsCommand {
public:
    INJECT(ProcessGameInitInEventsCommand(IEventsManager& eventsManager)) : _eventsManager(eventsManager) {}
    void Execute();

private:
    IEventsManager& _eventsManager;
};

}  // namespace Tidewell::Events
