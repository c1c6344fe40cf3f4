#pragma once
#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class LevelStartEvent final : public Event {
public:
    int LevelId = 0;
    int LevelPattern = 0;
    std::string EventType() const override { return "level_start"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        map["level"] = LevelId;
        map["level_pattern"] = LevelPattern;
    }
};

}  // namespace Tidewell::TWSAnalytics
