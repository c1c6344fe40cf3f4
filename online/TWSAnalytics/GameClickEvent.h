#pragma once
#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class GameClickEvent final : public Event {
public:
    int LevelId = 0;
    std::optional<int> LevelPattern;
    int Amount = 0;
    std::string EventType() const override { return "click_event"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        Analytics::Put(map, "subtype", EventSubType);
        map["level"] = LevelId;
        Analytics::PutIfSet(map, "level_pattern", LevelPattern);
        map["amount"] = Amount;
    }
};

}  // namespace Tidewell::TWSAnalytics
