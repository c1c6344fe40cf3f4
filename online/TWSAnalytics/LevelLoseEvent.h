#pragma once
#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class LevelLoseEvent final : public Event {
public:
    int LevelId = 0;
    int LevelPattern = 0;
    std::string EventType() const override { return "level_lose"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        Analytics::Put(map, "subtype", EventSubType);
        map["level"] = LevelId;
        map["level_pattern"] = LevelPattern;
    }
};

}  // namespace Tidewell::TWSAnalytics
