#pragma once
// The record of one fulfilled purchase that the purchase reports read.
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "platform/purchasing/DecimalJson.h"

namespace Tidewell::PaymentsValidation {

struct IapVerifiedProductPayout {
    std::optional<std::string> Type;
    std::optional<std::string> Subtype;
    int Amount = 0;
    JSON_FIELDS(Type, Subtype, Amount)
};

struct IapVerifiedProduct {
    std::optional<std::string> ID;
    int RefID = 0;
    IAP::Decimal LocalizedPrice;
    std::optional<std::string> IsoCurrencyCode;
    std::optional<std::string> ProductType;
    int PlayerLevel = 0;
    int PlayerCohort = 0;
    // The piggy-bank coins before this purchase emptied them.
    int PlayerMoneyBoxHardCurrency = 0;
    std::vector<IapVerifiedProductPayout> Payouts;
    // Already reported when its purchase was fulfilled, so its verification reports nothing more. Rows
    // written without it are reported when verified.
    bool Reported = false;

    JSON_FIELDS(ID, RefID, LocalizedPrice, IsoCurrencyCode, ProductType, PlayerLevel, PlayerCohort,
                PlayerMoneyBoxHardCurrency, Payouts, Reported)
};

}  // namespace Tidewell::PaymentsValidation
