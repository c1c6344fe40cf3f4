#pragma once
// The base of every TWSAnalytics event: its kind, its creation stamp and an optional subtype that only some
// kinds write. Callers set the properties of a concrete event and push it.
#include <optional>
#include <string>

#include "online/Analytics/EventValues.h"
#include "platform/json/Value.h"

namespace Tidewell::TWSAnalytics {

class Event {
public:
    virtual ~Event() = default;

    std::string Stamp = Analytics::UtcStamp();
    std::optional<std::string> EventSubType;

    virtual std::string EventType() const = 0;
    // Adds the event's keys, in order, to an ordered map.
    virtual void ToDictionary(Json::Value& map) const {
        map["type"] = EventType();
        map["stamp"] = Stamp;
    }

protected:
    Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
};

}  // namespace Tidewell::TWSAnalytics
