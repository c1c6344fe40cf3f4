/*
 * Answers from two sources: the payer type comes from the catalogue prototype, the price, texts
 * and receipt from the store's record. Until SetInternalProduct has run the price is a default
 * Decimal, so an empty optional tells more clearly than a zero price that the store has not
 * answered.
 */
#include "core/Purchasing/StoreProduct.h"

#include <stdexcept>

namespace Tidewell::Purchasing {

PayerType StoreProduct::NewPayerType() const {
    const std::string& name = _prototype.NewPayerType;
    if (name == "NonPayer") return PayerType::NonPayer;
    if (name == "AvgPayer") return PayerType::AvgPayer;
    if (name == "Payer") return PayerType::Payer;
    // The comparison is case-sensitive, so "payer" or an empty text ends here too.
    throw std::invalid_argument("Product " + _prototype.ID + " names no payer type: " + name);
}

IAP::Decimal StoreProduct::LocalizedPrice() const {
    return _internal ? _internal->Metadata.LocalizedPrice : IAP::Decimal{};
}

std::optional<std::string> StoreProduct::LocalizedPriceString() const {
    if (!_internal) return std::nullopt;
    return _internal->Metadata.LocalizedPriceString;
}

std::optional<std::string> StoreProduct::IsoCurrencyCode() const {
    if (!_internal) return std::nullopt;
    return _internal->Metadata.IsoCurrencyCode;
}

// The record's own receipt is optional as well: none can also mean a record without a receipt.
std::optional<std::string> StoreProduct::Receipt() const { return _internal ? _internal->Receipt : std::nullopt; }

std::optional<std::string> StoreProduct::TransactionID() const {
    return _internal ? _internal->TransactionId : std::nullopt;
}

}  // namespace Tidewell::Purchasing
