/*
 * Describes one product for a social purchase: two texts, a decimal price and an image string.
 */
#pragma once
#include <string>

#include "platform/purchasing/Decimal.h"

namespace Tidewell {

struct SocialPurchaseData {
    std::string ProductTitle;
    std::string ProductDescription;
    IAP::Decimal ProductPrice;
    std::string ProductImage;
};

}  // namespace Tidewell
