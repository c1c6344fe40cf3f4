#pragma once
#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class TutorialStepEvent final : public Event {
public:
    int LevelId = 0;
    int Amount = 0;
    std::string EventType() const override { return "tutorial_step"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        Analytics::Put(map, "subtype", EventSubType);
        map["level"] = LevelId;
        map["amount"] = Amount;
    }
};

}  // namespace Tidewell::TWSAnalytics
