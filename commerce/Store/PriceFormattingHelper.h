#pragma once
// The price text of every buy button and price label of commerce: "---" while the store has not given
// one, else the store's text with the currency code "FS" written in its own letters.
//     _priceLabel->SetText(PriceFormattingHelper::FormatPrice(product.LocalizedPriceString()));
#include <optional>
#include <string>

namespace Tidewell::Purchasing {

class PriceFormattingHelper {
public:
    static std::string FormatPrice(const std::optional<std::string>& localizedPriceString);
};

}  // namespace Tidewell::Purchasing
