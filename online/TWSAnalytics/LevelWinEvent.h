#pragma once
#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class LevelWinEvent final : public Event {
public:
    int LevelId = 0;
    int LevelPattern = 0;
    std::optional<int> Amount;
    std::optional<int> Reference;
    std::string EventType() const override { return "level_win"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        Analytics::Put(map, "subtype", EventSubType);
        map["level"] = LevelId;
        map["level_pattern"] = LevelPattern;
        Analytics::PutIfSet(map, "amount", Amount);
        Analytics::PutIfSet(map, "reference", Reference);
    }
};

}  // namespace Tidewell::TWSAnalytics
