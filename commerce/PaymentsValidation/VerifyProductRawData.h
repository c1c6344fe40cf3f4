#pragma once
// One verification record of the queue: its row key, the receipt data and the purchase record.
#include <string>

#include "commerce/PaymentsValidation/IapVerifiedProduct.h"
#include "commerce/PaymentsValidation/IapVerifyInfo.h"

namespace Tidewell::PaymentsValidation {

struct VerifyProductRawData {
    std::string Id;        // a lower-case GUID text
    int SendAttempts = 0;  // in this run; not stored
    IapVerifiedProduct VerifiedProduct;
    IapVerifyInfo VerifyInfo;
};

}  // namespace Tidewell::PaymentsValidation
