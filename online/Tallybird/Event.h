#pragma once
// The base of every Tallybird event: its kind (which travels in the row's "type") and its creation stamp, the
// first key of "data". A concrete event derives from EventOf<itself>, names its kind and lists its fields
// after the stamp; its keys are the fields' names in the service's snake case. Callers set the fields of a
// concrete event and push it.
#include <string>
#include <utility>

#include "online/Analytics/EventOf.h"
#include "online/Analytics/EventValues.h"
#include "platform/json/Fields.h"
#include "platform/json/Naming.h"
#include "platform/json/Writer.h"

namespace Tidewell::Tallybird {

class Event {
public:
    static constexpr Json::Naming Naming = Json::Naming::SnakeCase;

    virtual ~Event() = default;

    std::string Stamp = Analytics::UtcStamp();

    const std::string& EventType() const { return _type; }
    // Writes the keys of "data", in order, into the object the writer has open.
    virtual void WriteFields(Json::Writer& writer) const = 0;

    JSON_FIELDS(Stamp)

protected:
    explicit Event(std::string type) : _type(std::move(type)) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

private:
    std::string _type;
};

template <class Self>
using EventOf = Analytics::EventOf<Event, Self>;

}  // namespace Tidewell::Tallybird
