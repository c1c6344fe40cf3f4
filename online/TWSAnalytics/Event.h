#pragma once
// The base of every TWSAnalytics event: its kind (sent first, as "type") and its creation stamp. A concrete
// event derives from EventOf<itself>, names its kind and lists its fields after these two; its keys are the
// fields' names in the service's snake case. Callers set the fields of a concrete event and push it.
#include <string>
#include <utility>

#include "online/Analytics/EventOf.h"
#include "online/Analytics/EventValues.h"
#include "platform/json/Fields.h"
#include "platform/json/Naming.h"
#include "platform/json/Writer.h"

namespace Tidewell::TWSAnalytics {

class Event {
public:
    static constexpr Json::Naming Naming = Json::Naming::SnakeCase;

    virtual ~Event() = default;

    std::string Stamp = Analytics::UtcStamp();

    const std::string& EventType() const { return _type; }
    // Writes the event's keys, in order, into the object the writer has open.
    virtual void WriteFields(Json::Writer& writer) const = 0;

    template <class JsonVisitor>
    void Fields(JsonVisitor& visitor) {
        visitor("Type", _type);
        visitor("Stamp", Stamp);
    }

protected:
    explicit Event(std::string type) : _type(std::move(type)) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

private:
    std::string _type;
};

template <class Self>
using EventOf = Analytics::EventOf<Event, Self>;

}  // namespace Tidewell::TWSAnalytics
