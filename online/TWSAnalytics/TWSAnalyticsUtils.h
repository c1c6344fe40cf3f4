#pragma once
#include <string>

#include "board/BoosterType.h"

namespace Tidewell::TWSAnalytics {

struct TWSAnalyticsUtils {
    // "BOOSTER_POLICE", "BOOSTER_BOMB", "BOOSTER_JOKER"; any other value throws "Unknown booster type".
    static std::string ConvertBoosterTypeCurrency(Game::BoosterType booster);
    // "VK", "OK", "FS" and "MM" are roubles.
    static std::string ConvertISOCurrencyCode(const std::string& code);
};

}  // namespace Tidewell::TWSAnalytics
