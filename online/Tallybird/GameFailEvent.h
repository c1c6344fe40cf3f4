/*
 * Collects the figures of a failed level under the kind "game_fail" and puts them into a JSON map
 * under snake-case keys, after the base event's entries.
 */
#pragma once
#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class GameFailEvent final : public Event {
public:
    int LevelId = 0;
    int LevelTime = 0;
    int Cohort = 0;
    int Conversion = 0;
    int AbTest = 0;
    std::optional<std::vector<int>> Boosters;
    std::string EventType() const override { return "game_fail"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        map["level_id"] = LevelId;
        map["level_time"] = LevelTime;
        map["cohort"] = Cohort;
        map["conversion"] = Conversion;
        // Boosters is an optional list, so it goes through Put, not a plain assignment like the
        // numbers.
        Analytics::Put(map, "boosters", Boosters);
        map["ab_test"] = AbTest;
    }
};

}  // namespace Tidewell::Tallybird
