#pragma once
#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class InstallEvent final : public Event {
public:
    int Cohort = 0;
    std::optional<std::string> Source = std::string();
    int AbTest = 0;
    std::string EventType() const override { return "install"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        map["cohort"] = Cohort;
        Analytics::Put(map, "source", Source);
        map["ab_test"] = AbTest;
    }
};

}  // namespace Tidewell::Tallybird
