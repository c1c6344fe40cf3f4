#pragma once
// Uploads one batch of rows and calls back exactly once, on the main thread, with the same rows and whether
// the service accepted them; never after the publisher is gone.
#include <functional>
#include <vector>

#include "online/Analytics/EventDataRow.h"

namespace Tidewell::Analytics {

class IEventsDataPublisher {
public:
    using Callback = std::function<void(std::vector<EventDataRow> events, bool eventsWerePublished)>;

    virtual ~IEventsDataPublisher() = default;
    virtual void PublishEvents(std::vector<EventDataRow> events, Callback callback) = 0;
};

}  // namespace Tidewell::Analytics
