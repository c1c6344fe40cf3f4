/*
 * Gives the fulfillment one entry point for verifying purchases: Initialize sets the two outcome
 * callbacks first, and Validate then takes one purchase at a time and answers through them, not by
 * a return value.
 */
#pragma once
// What the purchase fulfillment hands each purchase to.
#include <functional>

#include "commerce/PaymentsValidation/IapVerifiedProduct.h"
#include "core/Purchasing/StoreProduct.h"

namespace Tidewell::PaymentsValidation {

class IPaymentsValidator {
public:
    using Callback = std::function<void(const IapVerifiedProduct&)>;

    virtual ~IPaymentsValidator() = default;
    virtual void Initialize(Callback onValidationSuccess, Callback onValidationFailed) = 0;
    virtual void Validate(const Purchasing::StoreProduct& storeProduct, int playerLevel, int playerCohort,
                          int playerMoneyBoxHardCurrency) = 0;
};

}  // namespace Tidewell::PaymentsValidation
