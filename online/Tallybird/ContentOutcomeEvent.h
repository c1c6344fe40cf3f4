#pragma once
// The keys shared by the content win, fail and exit events.
#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class ContentOutcomeEvent : public Event {
public:
    int AbTest = 0;
    std::optional<std::vector<int>> Boosters;
    int ContentId = 0;
    std::optional<std::string> ContentChain;
    int ContentTime = 0;
    std::optional<std::vector<int>> Elapsed;
    int SlotId = 0;
    int SlotTime = 0;

    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        map["ab_test"] = AbTest;
        Analytics::Put(map, "boosters", Boosters);
        map["content_id"] = ContentId;
        Analytics::Put(map, "content_chain", ContentChain);
        map["content_time"] = ContentTime;
        Analytics::Put(map, "elapsed", Elapsed);
        map["slot_id"] = SlotId;
        map["slot_time"] = SlotTime;
    }
};

}  // namespace Tidewell::Tallybird
