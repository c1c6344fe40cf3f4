#pragma once
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/Game/BoosterType.h"
#include "platform/purchasing/Decimal.h"

namespace Tidewell::Tallybird {

struct TallybirdUtils {
    // Police 6, Bomb 4, Joker 5; any other value throws "Unknown booster type".
    static int ConvertBoosterType(Game::BoosterType booster);
    static std::vector<int> ConvertBoosterTypes(std::span<const Game::BoosterType> boosters);
    // The code 50 once per moves purchase, then the used boosters' codes in order.
    static std::vector<int> PrepareBoosters(std::span<const Game::BoosterType> usedBoosters, int numOfMovesPurchases);
    // The live-event kind keys as numbers; any other kind throws.
    static int ConvertEventType(const std::string& type);
    // Ten entries, -1 unless the key 1..10 names one: ten times the time since the previous find, whole part.
    static std::vector<int> MakeDifferencesElapsedArray(const std::map<std::string, float>& differencesFoundTime);
    static std::string ConvertISOCurrencyCode(const std::string& code);
    // A price in "VK" times 6.4, in "FS" times 20; others unchanged.
    static IAP::Decimal ConvertLocalizedPrice(const std::string& code, IAP::Decimal price);
};

}  // namespace Tidewell::Tallybird
