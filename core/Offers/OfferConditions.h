#pragma once
// When an offer may start: payer type by name, level, pause after the last offer, reuse, after a loss only.
#include <optional>
#include <string>

#include "core/Player/PayerType.h"
#include "platform/json/Fields.h"

namespace Tidewell::Offers {

struct OfferConditions {
    std::string PayerType;
    int MinLevel = 0;  // checked when 1 or more
    int Timeout = 0;   // seconds since the last offer ended; checked when 1 or more
    bool Reusable = false;
    bool ShowAfterLose = false;

    // The payer type named exactly by PayerType; none for a text that names none, which matches no player.
    std::optional<Tidewell::PayerType> PayerTypeValue() const {
        if (PayerType == "NonPayer") return Tidewell::PayerType::NonPayer;
        if (PayerType == "AvgPayer") return Tidewell::PayerType::AvgPayer;
        if (PayerType == "Payer") return Tidewell::PayerType::Payer;
        return std::nullopt;
    }

    JSON_FIELDS(PayerType, MinLevel, Timeout, Reusable, ShowAfterLose)
};

}  // namespace Tidewell::Offers
