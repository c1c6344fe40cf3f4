/*
 * Validates the counts, positions and names in the application settings that other code relies on,
 * and returns the first failure with a message naming the field. Single-field tests run first,
 * then the daily-bonus tests, which also compare lists with each other. A default-constructed
 * Json::Result means success.
 */
#include "core/Settings/SettingsCheck.h"

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/Settings/ApplicationSettings.h"
#include "platform/json/Enum.h"

namespace Tidewell {

namespace {

// The daily-bonus window and commands pick a bag's day and a threshold's reward by position.
Json::Result CheckDailyBonus(const ApplicationSettings& settings) {
    // Looks names up without throwing, so a bad one becomes a message with its full path, where
    // BoostersTypes() would throw on first use. An unknown second name on day 3 of the first bag
    // is reported as DailyBonuses[0].Rewards[2].Boosters[1]. An empty list passes.
    auto boosters = [](const std::string& field, const std::vector<std::string>& names) {
        for (std::size_t k = 0; k < names.size(); ++k)
            if (!Json::EnumFromName<Game::BoosterType>(names[k]))
                return Json::Result::Failure(
                    fmt::format("{0}.Boosters[{1}] must name a booster, not \"{2}\"", field, k, names[k]));
        return Json::Result{};
    };
    for (std::size_t i = 0; i < settings.DailyBonuses.size(); ++i) {
        const auto& rewards = settings.DailyBonuses[i].Rewards;
        // The size is tested before the names, so a bag of six days is refused for its count even
        // if a name in it is wrong too.
        if (rewards.size() != DailyBonus::Days)
            return Json::Result::Failure(fmt::format("DailyBonuses[{0}].Rewards must hold {1} entries, not {2}", i,
                                                     DailyBonus::Days, rewards.size()));
        for (std::size_t j = 0; j < rewards.size(); ++j)
            if (auto r = boosters(fmt::format("DailyBonuses[{0}].Rewards[{1}]", i, j), rewards[j].Boosters); !r)
                return r;
    }
    const auto& points = settings.DailyBonusesAdditionalPoints;
    // Both lists are indexed together, so their sizes must match; two empty lists pass.
    if (settings.DailyBonusesAdditionals.size() != points.size())
        return Json::Result::Failure(
            fmt::format("DailyBonusesAdditionals must hold one entry per threshold of DailyBonusesAdditionalPoints "
                        "({0}), not {1}",
                        points.size(), settings.DailyBonusesAdditionals.size()));
    // A threshold of 1 passes and 0 is refused, with its index in the message.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i] <= 0)
            return Json::Result::Failure(
                fmt::format("DailyBonusesAdditionalPoints[{0}] must be above 0, not {1}", i, points[i]));
    for (std::size_t i = 0; i < settings.DailyBonusesAdditionals.size(); ++i)
        if (auto r =
                boosters(fmt::format("DailyBonusesAdditionals[{0}]", i), settings.DailyBonusesAdditionals[i].Boosters);
            !r)
            return r;
    return {};
}

}  // namespace

Json::Result SettingsCheck::Check(const ApplicationSettings& settings) {
    auto positive = [](const char* field, int value) {
        return value > 0 ? Json::Result{}
                         : Json::Result::Failure(fmt::format("{0} must be above 0, not {1}", field, value));
    };
    auto filled = [](const char* field, bool empty) {
        return empty ? Json::Result::Failure(fmt::format("{0} must list at least one entry", field)) : Json::Result{};
    };
    // The braced list builds all six results before the loop starts, so no test here may depend on
    // an earlier one having passed. The loop then returns the first failure in list order: with
    // MovesPerChest at 0 and no DailyBonuses, only MovesPerChest is reported.
    for (auto result : {positive("MovesPerChest", settings.MovesPerChest),
                        positive("HealthRepairTimeout", settings.HealthRepairTimeout),
                        filled("MovesChestReward", settings.MovesChestReward.empty()),
                        filled("DailyBonuses", settings.DailyBonuses.empty()),
                        filled("DefaultPlayerFirstNames", settings.DefaultPlayerFirstNames.empty()),
                        filled("DefaultPlayerLastNames", settings.DefaultPlayerLastNames.empty())})
        if (!result) return result;
    // Reached only when at least one bag exists, so the per-bag loop there has something to test.
    return CheckDailyBonus(settings);
}

}  // namespace Tidewell
