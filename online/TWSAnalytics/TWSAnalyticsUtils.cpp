/*
 * Translates booster types, currency codes and localized prices into the values reported in
 * analytics events.
 */
#include "online/TWSAnalytics/TWSAnalyticsUtils.h"

#include <stdexcept>

namespace Tidewell::TWSAnalytics {

std::string TWSAnalyticsUtils::ConvertBoosterTypeCurrency(Game::BoosterType booster) {
    switch (booster) {
        case Game::BoosterType::Police:
            return "BOOSTER_POLICE";
        case Game::BoosterType::Bomb:
            return "BOOSTER_BOMB";
        case Game::BoosterType::Joker:
            return "BOOSTER_JOKER";
    }
    // A new booster type needs its own case above, or it ends here.
    throw std::invalid_argument("Unknown booster type");
}

std::string TWSAnalyticsUtils::ConvertISOCurrencyCode(const std::string& code) {
    if (code == "VK" || code == "OK" || code == "FS" || code == "MM") return "RUB";
    return code;
}

// Needs the code from before ConvertISOCurrencyCode: a price of 5 in "VK" becomes 32, but with
// "RUB" it would stay 5. "OK" and "MM" prices are not scaled.
IAP::Decimal TWSAnalyticsUtils::ConvertLocalizedPrice(const std::string& code, IAP::Decimal price) {
    if (code == "VK") return price.Scaled(64, 10);
    if (code == "FS") return price.Scaled(20, 1);
    return price;
}

}  // namespace Tidewell::TWSAnalytics
