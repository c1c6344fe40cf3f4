#pragma once
#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class LoginEvent final : public Event {
public:
    int Cohort = 0;
    int AbTest = 0;
    std::string EventType() const override { return "login"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        map["cohort"] = Cohort;
        map["ab_test"] = AbTest;
    }
};

}  // namespace Tidewell::Tallybird
