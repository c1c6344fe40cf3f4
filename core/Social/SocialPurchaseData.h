#pragma once
#include <string>

namespace Tidewell {

struct SocialPurchaseData {
    std::string ProductTitle;
    std::string ProductDescription;
    double ProductPrice = 0;
    std::string ProductImage;
};

}  // namespace Tidewell
