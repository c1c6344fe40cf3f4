#pragma once
#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class TransactionEvent final : public EventOf<TransactionEvent> {
public:
    TransactionEvent() : EventOf("transaction") {}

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

    JSON_FIELDS_DERIVED(Event, LevelId, LevelTime, Cohort, Debit, Type, Amount, Ref, RefId, AbTest, Server)
};

}  // namespace Tidewell::Tallybird
