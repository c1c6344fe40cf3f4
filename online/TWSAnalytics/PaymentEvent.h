/*
 * Describes a payment as an event of kind "payment", with every field of its own an optional text
 * that starts unset.
 */
#pragma once
#include <optional>
#include <string>

#include "online/TWSAnalytics/Event.h"

namespace Tidewell::TWSAnalytics {

class PaymentEvent final : public EventOf<PaymentEvent> {
public:
    PaymentEvent() : EventOf("payment") {}

    std::optional<std::string> EventSubType;
    // The amount is text, not a number, so the caller decides its decimal format and no rounding
    // happens here.
    std::optional<std::string> Amount;
    std::optional<std::string> Currency;
    std::optional<std::string> ProductId;

    template <class JsonVisitor>
    void Fields(JsonVisitor& visitor) {
        Event::Fields(visitor);
        visitor("Subtype", EventSubType);
        visitor("Amount", Amount);
        visitor("Currency", Currency);
        visitor("ProductId", ProductId);
    }
};

}  // namespace Tidewell::TWSAnalytics
