/*
 * Carries an optional category and category id, and puts them into the map under snake case keys
 * after Event::ToDictionary has run on the same map.
 */
#pragma once
#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class GameEventStartEvent final : public Event {
public:
    std::optional<std::string> Category;
    std::optional<std::string> CategoryId;
    std::string EventType() const override { return "event_start"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        Analytics::Put(map, "category", Category);
        Analytics::Put(map, "category_id", CategoryId);
    }
};

}  // namespace Tidewell::TWSAnalytics
