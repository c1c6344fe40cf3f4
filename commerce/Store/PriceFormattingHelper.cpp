#include "commerce/Store/PriceFormattingHelper.h"

namespace Tidewell::Purchasing {

std::string PriceFormattingHelper::FormatPrice(const std::optional<std::string>& localizedPriceString) {
    if (!localizedPriceString || localizedPriceString->empty()) return "---";
    // ASCII bytes never occur inside a UTF-8 sequence, so a byte search finds only whole "FS" pairs.
    static constexpr std::string_view code = "FS";
    static constexpr std::string_view letters = "\u0424\u041C";
    std::string text = *localizedPriceString;
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + letters.size()))
        text.replace(at, code.size(), letters);
    return text;
}

}  // namespace Tidewell::Purchasing
