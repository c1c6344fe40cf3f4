#pragma once
// The base of every Tallybird event: its kind (which travels in the row's "type") and its creation stamp.
#include <optional>
#include <string>
#include <vector>

#include "online/Analytics/EventValues.h"
#include "platform/json/Value.h"

namespace Tidewell::Tallybird {

class Event {
public:
    virtual ~Event() = default;

    std::string Stamp = Analytics::UtcStamp();

    virtual std::string EventType() const = 0;
    // Adds the event's keys of "data", in order, to an ordered map.
    virtual void ToDictionary(Json::Value& map) const { map["stamp"] = Stamp; }

protected:
    Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
};

}  // namespace Tidewell::Tallybird
