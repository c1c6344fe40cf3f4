#pragma once
// When an offer may start: payer type by name, level, pause after the last offer, reuse, after a loss only.
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell::Offers {

struct OfferConditions {
    std::string PayerType;
    int MinLevel = 0;  // checked when 1 or more
    int Timeout = 0;   // seconds since the last offer ended; checked when 1 or more
    bool Reusable = false;
    bool ShowAfterLose = false;

    JSON_FIELDS(PayerType, MinLevel, Timeout, Reusable, ShowAfterLose)
};

}  // namespace Tidewell::Offers
