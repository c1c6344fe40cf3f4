#pragma once
#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class BoosterUseEvent final : public Event {
public:
    int LevelId = 0;
    int LevelPattern = 0;
    std::optional<std::string> BoosterType;
    std::string EventType() const override { return "booster_use"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        map["level"] = LevelId;
        map["level_pattern"] = LevelPattern;
        Analytics::Put(map, "reference", BoosterType);
    }
};

}  // namespace Tidewell::TWSAnalytics
