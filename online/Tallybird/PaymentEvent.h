/*
 * Describes a payment as an event of kind "payment".
 */
#pragma once
#include <optional>
#include <string>

#include "online/Tallybird/Event.h"

namespace Tidewell::Tallybird {

class PaymentEvent final : public EventOf<PaymentEvent> {
public:
    PaymentEvent() : EventOf("payment") {}

    int Cohort = 0;
    int Ref = 0;
    int RefId = 0;
    // Amount and currency are optional texts, so a price keeps the decimal format its caller gave
    // it.
    std::optional<std::string> Amount;
    std::optional<std::string> Currency;
    int AbTest = 0;

    JSON_FIELDS_DERIVED(Event, Cohort, Ref, RefId, Amount, Currency, AbTest)
};

}  // namespace Tidewell::Tallybird
