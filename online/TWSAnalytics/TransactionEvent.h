#pragma once
#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class TransactionEvent final : public Event {
public:
    int LevelId = 0;
    std::optional<int> LevelPattern;
    int Amount = 0;
    std::optional<std::string> Currency;
    std::optional<std::string> Category;
    std::optional<std::string> CategoryId;
    std::optional<std::string> Reference;
    std::optional<std::string> ProductId;
    std::string EventType() const override { return "transaction"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        if (EventSubType) map["subtype"] = *EventSubType;
        map["level"] = LevelId;
        Analytics::PutIfSet(map, "level_pattern", LevelPattern);
        map["amount"] = Amount;
        Analytics::PutIfSet(map, "currency", Currency);
        Analytics::PutIfSet(map, "category", Category);
        Analytics::PutIfSet(map, "category_id", CategoryId);
        Analytics::PutIfSet(map, "reference", Reference);
        Analytics::PutIfSet(map, "product_id", ProductId);
    }
};

}  // namespace Tidewell::TWSAnalytics
