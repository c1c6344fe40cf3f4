#pragma once
#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class PaymentEvent final : public Event {
public:
    std::optional<std::string> Amount;
    std::optional<std::string> Currency;
    std::optional<std::string> ProductId;
    std::string EventType() const override { return "payment"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        Analytics::Put(map, "subtype", EventSubType);
        Analytics::Put(map, "amount", Amount);
        Analytics::Put(map, "currency", Currency);
        Analytics::Put(map, "product_id", ProductId);
    }
};

}  // namespace Tidewell::TWSAnalytics
