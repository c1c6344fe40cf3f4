#pragma once
// Where an analytics client keeps its queued rows between runs. Errors throw; the client handles them.
#include <span>
#include <string>
#include <vector>

#include "online/Analytics/EventDataRow.h"

namespace Tidewell::Analytics {

class IEventsDataRepository {
public:
    virtual ~IEventsDataRepository() = default;
    virtual void SaveEvents(std::span<const EventDataRow> events) = 0;
    virtual void SaveEvent(const EventDataRow& eventDataRow) = 0;
    virtual std::vector<EventDataRow> LoadEvents(int limit) = 0;
    virtual void RemoveEvents(std::span<const std::string> ids) = 0;
};

// One service's own repository type, so each client gets its own binding.
template <class Service>
class IEventsDataRepositoryOf : public IEventsDataRepository {};

}  // namespace Tidewell::Analytics
