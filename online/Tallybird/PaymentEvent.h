#pragma once
#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class PaymentEvent final : public Event {
public:
    int Cohort = 0;
    int Ref = 0;
    int RefId = 0;
    std::optional<std::string> Amount;
    std::optional<std::string> Currency;
    int AbTest = 0;
    std::string EventType() const override { return "payment"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        map["cohort"] = Cohort;
        map["ref"] = Ref;
        map["ref_id"] = RefId;
        Analytics::Put(map, "amount", Amount);
        Analytics::Put(map, "currency", Currency);
        map["ab_test"] = AbTest;
    }
};

}  // namespace Tidewell::Tallybird
