/*
 * Holds one transaction as plain integers, which JSON_FIELDS_DERIVED lists for serialization
 * together with the base Event. Received builds the incoming kind.
 */
#pragma once
#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class TransactionEvent final : public EventOf<TransactionEvent> {
public:
    TransactionEvent() : EventOf("transaction") {}

    // The player receives `amount` of `type` (Debit 1), from the source `ref` with its `refId`.
    static TransactionEvent Received(int levelId, int cohort, int type, int amount, int ref, int refId = 0) {
        // LevelTime, AbTest and Server are not set here and stay 0 unless the caller fills them in
        // on the returned event.
        TransactionEvent event;
        event.LevelId = levelId;
        event.Cohort = cohort;
        event.Debit = 1;
        event.Type = type;
        event.Amount = amount;
        event.Ref = ref;
        event.RefId = refId;
        return event;
    }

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

    // A new field has to be added to this list as well.
    JSON_FIELDS_DERIVED(Event, LevelId, LevelTime, Cohort, Debit, Type, Amount, Ref, RefId, AbTest, Server)
};

}  // namespace Tidewell::Tallybird
