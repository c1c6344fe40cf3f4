/*
 * Translates game values into the numbers and codes used in Tallybird events: boosters, live-event
 * kinds, find times, currencies and prices. The functions are static and keep no state between
 * calls, apart from one constant lookup table.
 */
#include "online/Tallybird/TallybirdUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Tidewell::Tallybird {

int TallybirdUtils::ConvertBoosterType(Game::BoosterType booster) {
    switch (booster) {
        case Game::BoosterType::Police:
            return 6;
        case Game::BoosterType::Bomb:
            return 4;
        case Game::BoosterType::Joker:
            return 5;
    }
    throw std::invalid_argument("Unknown booster type");
}

std::vector<int> TallybirdUtils::ConvertBoosterTypes(std::span<const Game::BoosterType> boosters) {
    std::vector<int> codes;
    for (auto booster : boosters) codes.push_back(ConvertBoosterType(booster));
    return codes;
}

std::vector<int> TallybirdUtils::PrepareBoosters(std::span<const Game::BoosterType> usedBoosters,
                                                 int numOfMovesPurchases) {
    // The clamp matters because a negative count cast to size_t would become a huge length. Two
    // purchases and a used Bomb give {50, 50, 4}.
    std::vector<int> codes(static_cast<std::size_t>(std::max(0, numOfMovesPurchases)), 50);
    for (auto booster : usedBoosters) codes.push_back(ConvertBoosterType(booster));
    return codes;
}

int TallybirdUtils::ConvertEventType(const std::string& type) {
    static const std::map<std::string, int> Codes{{"moneybox", 1},       {"star_tournament", 2},
                                                  {"first_time", 3},     {"score_tournament", 4},
                                                  {"awards_cascade", 5}, {"unlimited_madness", 6}};
    auto it = Codes.find(type);
    if (it == Codes.end()) throw std::invalid_argument("Unknown event type " + type);
    return it->second;
}

std::vector<int> TallybirdUtils::MakeDifferencesElapsedArray(const std::map<std::string, float>& differencesFoundTime) {
    std::vector<int> elapsed(10, -1);
    std::vector<std::pair<std::string, float>> entries(differencesFoundTime.begin(), differencesFoundTime.end());
    // The map is ordered by key text, with "10" before "2", so the finds are put in order of time
    // first. For {"1": 4.0, "3": 1.5}, key 3 gets floor(10 * 1.5) = 15 and key 1 gets floor(10 *
    // 2.5) = 25, giving {25, -1, 15, -1, ...}.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    float previous = 0;
    for (const auto& [key, value] : entries) {
        int index = 0;
        auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        // The whole key must be a number from 1 to 10; "3a" or "11" fills no entry, yet its time
        // still becomes the start of the next interval.
        if (error == std::errc() && end == key.data() + key.size() && index >= 1 && index <= 10)
            elapsed[static_cast<std::size_t>(index - 1)] =
                static_cast<int>(std::floor(10.0f * std::max(0.0f, value - previous)));
        previous = value;
    }
    return elapsed;
}

std::string TallybirdUtils::ConvertISOCurrencyCode(const std::string& code) {
    if (code == "VK" || code == "OK" || code == "FS" || code == "MM") return "RUB";
    return code;
}

IAP::Decimal TallybirdUtils::ConvertLocalizedPrice(const std::string& code, IAP::Decimal price) {
    // The factor is given as the whole numbers 64 over 10, so a price of 10 becomes 64.
    if (code == "VK") return price.Scaled(64, 10);
    if (code == "FS") return price.Scaled(20, 1);
    return price;
}

}  // namespace Tidewell::Tallybird
