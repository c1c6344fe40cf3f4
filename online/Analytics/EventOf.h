#pragma once
// What a concrete analytics event gets from its declared fields: `Self` lists them (its client's `Base`
// first) and this writes them under the client's naming rule, so an event is its fields and its name.
#include "platform/json/Codec.h"

namespace Tidewell::Analytics {

template <class Base, class Self>
class EventOf : public Base {
public:
    void WriteFields(Json::Writer& writer) const final { Json::EncodeMembers(writer, static_cast<const Self&>(*this)); }

    // Adds the event's keys, in order, to an ordered map.
    void ToDictionary(Json::Value& map) const {
        Json::Writer writer(Base::Naming, {});
        writer.BeginObject();
        WriteFields(writer);
        writer.EndObject();
        Json::Value fields = writer.TakeValue();
        for (auto& [key, value] : fields.AsObject()) map[key] = std::move(value);
    }

protected:
    using Base::Base;
};

}  // namespace Tidewell::Analytics
