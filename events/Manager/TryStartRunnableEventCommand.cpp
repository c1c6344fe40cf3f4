/*
 * Marks the active event of a class as running on the first request; later requests have no
 * effect. The event is looked up twice: by class for its IRunnableEvent side, then in the active
 * list for the shared pointer the signal needs.
 */
#include "events/Manager/TryStartRunnableEventCommand.h"

#include <string>

#include "events/IRunnableEvent.h"
#include "online/TWSAnalytics/GameEventStageEvent.h"

namespace Tidewell::Events {

void TryStartRunnableEventCommand::Execute(const std::type_info* eventType) {
    if (eventType == nullptr) return;
    BaseGameEvent* found = _eventsManager.GetEvent(*eventType);
    auto* runnable = dynamic_cast<IRunnableEvent*>(found);
    if (runnable == nullptr || runnable->Runned()) return;
    // The signal carries the manager's own shared event, so a listener may keep it.
    std::shared_ptr<IGameEvent> gameEvent;
    // An event missing from the active list leaves gameEvent empty, and nothing is started.
    for (const auto& active : _eventsManager.GetAllActualEvents())
        if (active.get() == static_cast<IGameEvent*>(found)) gameEvent = active;
    if (!gameEvent) return;
    // Set and saved before the signal, so a listener that calls Execute again stops at the Runned
    // check.
    runnable->SetRunned(true);
    _eventsManager.SaveEvent(*gameEvent);
    _runnableEventStarted->Fire(gameEvent);
    if (_analytics != nullptr) {
        TWSAnalytics::GameEventStageEvent start(TWSAnalytics::GameEventStageEvent::Stage::Start);
        start.Category = gameEvent->Type();
        start.CategoryId = std::to_string(gameEvent->Id());
        _analytics->PushEvent(start);
    }
}

}  // namespace Tidewell::Events
