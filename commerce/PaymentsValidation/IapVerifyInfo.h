#pragma once
// The receipt data of one purchase as the backend's payment verification ("iap/verify") takes it.
#include <optional>
#include <string>

#include "platform/json/Fields.h"
#include "platform/purchasing/DecimalJson.h"

namespace Tidewell::PaymentsValidation {

struct IapVerifyInfo {
    std::optional<std::string> Currency;
    std::optional<std::string> Package;
    IAP::Decimal Price;
    std::optional<std::string> Product;
    int ProductID = 0;
    std::optional<std::string> Receipt;
    std::optional<std::string> Token;
    std::optional<std::string> TransactionID;
    std::optional<std::string> Type;
    std::optional<std::string> UserID;

    // For logs: every field but the receipt and the token, "Currency: USD Package: ... UserID: ".
    std::string ToString() const;

    JSON_FIELDS(Currency, Package, Price, Product, ProductID, Receipt, Token, TransactionID, Type, UserID)
};

}  // namespace Tidewell::PaymentsValidation
