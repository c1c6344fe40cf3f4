#pragma once
#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class TransactionEvent final : public Event {
public:
    int LevelId = 0;
    int LevelTime = 0;
    int Cohort = 0;
    int Debit = 0;
    int Type = 0;
    int Amount = 0;
    int Ref = 0;
    int RefId = 0;
    int AbTest = 0;
    int Server = 0;
    std::string EventType() const override { return "transaction"; }
    void ToDictionary(Json::Value& map) const override {
        Event::ToDictionary(map);
        map["level_id"] = LevelId;
        map["level_time"] = LevelTime;
        map["cohort"] = Cohort;
        map["debit"] = Debit;
        map["type"] = Type;
        map["amount"] = Amount;
        map["ref"] = Ref;
        map["ref_id"] = RefId;
        map["ab_test"] = AbTest;
        map["server"] = Server;
    }
};

}  // namespace Tidewell::Tallybird
