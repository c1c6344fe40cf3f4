#pragma once
// Where the events' own progress is kept between runs.
#include <memory>
#include <vector>

#include "events/IGameEvent.h"
#include "platform/engine/Task.h"

namespace Tidewell::Events {

class IEventsRepository {
public:
    virtual ~IEventsRepository() = default;
    // The events to keep, their stored state applied; an event whose state cannot be read is left out.
    virtual Engine::Task<std::vector<std::shared_ptr<IGameEvent>>> LoadEventsAsync(
        const std::vector<std::shared_ptr<IGameEvent>>& gameEvents) = 0;
    // True when the state was stored.
    virtual Engine::Task<bool> SaveEventAsync(IGameEvent& gameEvent) = 0;
};

}  // namespace Tidewell::Events
