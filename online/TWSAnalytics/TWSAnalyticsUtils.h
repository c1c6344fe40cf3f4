#pragma once
#include <string>

#include "core/Game/BoosterType.h"
#include "platform/purchasing/Decimal.h"

namespace Tidewell::TWSAnalytics {

struct TWSAnalyticsUtils {
    // "BOOSTER_POLICE", "BOOSTER_BOMB", "BOOSTER_JOKER"; any other value throws "Unknown booster type".
    static std::string ConvertBoosterTypeCurrency(Game::BoosterType booster);
    // "VK", "OK", "FS" and "MM" are roubles.
    static std::string ConvertISOCurrencyCode(const std::string& code);
    // A price in "VK" times 6.4, in "FS" times 20; others unchanged.
    static IAP::Decimal ConvertLocalizedPrice(const std::string& code, IAP::Decimal price);
};

}  // namespace Tidewell::TWSAnalytics
