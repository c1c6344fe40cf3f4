#pragma once
#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class ContentStartEvent final : public Event {
public:
    int AbTest = 0;
    int ContentId = 0;
    std::optional<std::string> ContentChain;
    int ContentTime = 0;
    int SlotId = 0;
    int SlotTime = 0;
    std::string EventType() const override { return "content_start"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        map["ab_test"] = AbTest;
        map["content_id"] = ContentId;
        Analytics::Put(map, "content_chain", ContentChain);
        map["content_time"] = ContentTime;
        map["slot_id"] = SlotId;
        map["slot_time"] = SlotTime;
    }
};

}  // namespace Tidewell::Tallybird
