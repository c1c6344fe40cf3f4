#pragma once
// One sellable product: its catalogue prototype and, once the store has answered, the store's record of it.
#include <optional>
#include <string>
#include <vector>

#include "core/Player/PayerType.h"
#include "core/Purchasing/StoreProductPrototype.h"
#include "platform/purchasing/Decimal.h"
#include "platform/purchasing/Product.h"

namespace Tidewell::Purchasing {

class StoreProduct {
public:
    explicit StoreProduct(StoreProductPrototype prototype) : _prototype(std::move(prototype)) {}

    const std::string& ID() const { return _prototype.ID; }
    int RefID() const { return _prototype.RefID; }
    const std::string& Title() const { return _prototype.Title; }
    const std::vector<StoreProductPayout>& Payouts() const { return _prototype.Payouts; }
    const std::string& ProductType() const { return _prototype.Type; }
    const StoreProductPrototype& Prototype() const { return _prototype; }
    // The prototype's text as a PayerType name, exact; a text that names none throws std::invalid_argument.
    PayerType NewPayerType() const;

    // 0 and none while no store record (or no price data) is attached.
    IAP::Decimal LocalizedPrice() const;
    std::optional<std::string> LocalizedPriceString() const;
    std::optional<std::string> IsoCurrencyCode() const;
    std::optional<std::string> Receipt() const;
    std::optional<std::string> TransactionID() const;

    void SetInternalProduct(IAP::Product product) { _internal = std::move(product); }
    const std::optional<IAP::Product>& InternalProduct() const { return _internal; }

private:
    StoreProductPrototype _prototype;
    std::optional<IAP::Product> _internal;
};

}  // namespace Tidewell::Purchasing
