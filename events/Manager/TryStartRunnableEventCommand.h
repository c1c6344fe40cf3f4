#pragma once
// Starts the active runnable event of a class the first time the player opens its window, and announces it.
#include <memory>
#include <typeinfo>

#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class TryStartRunnableEventCommand {
public:
    INJECT(TryStartRunnableEventCommand(IEventsManager& eventsManager,
                                        std::shared_ptr<RunnableEventStarted> runnableEventStarted,
                                        TWSAnalytics::TWSAnalyticsEvents* analytics))
        : _eventsManager(eventsManager), _runnableEventStarted(std::move(runnableEventStarted)), _analytics(analytics) {
    }

    void Execute(const std::type_info* eventType);

private:
    IEventsManager& _eventsManager;
    std::shared_ptr<RunnableEventStarted> _runnableEventStarted;
    TWSAnalytics::TWSAnalyticsEvents* _analytics;
};

}  // namespace Tidewell::Events
