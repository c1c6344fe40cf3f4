#include "core/Settings/SettingsCheck.h"

#include <fmt/format.h>

#include "core/Settings/ApplicationSettings.h"

namespace Tidewell {

Json::Result SettingsCheck::Check(const ApplicationSettings& settings) {
    auto positive = [](const char* field, int value) {
        return value > 0 ? Json::Result{} : Json::Result::Failure(fmt::format("{0} must be above 0, not {1}", field, value));
    };
    auto filled = [](const char* field, bool empty) {
        return empty ? Json::Result::Failure(fmt::format("{0} must list at least one entry", field)) : Json::Result{};
    };
    for (auto result : {positive("MovesPerChest", settings.MovesPerChest),
                        positive("HealthRepairTimeout", settings.HealthRepairTimeout),
                        filled("MovesChestReward", settings.MovesChestReward.empty()),
                        filled("DailyBonuses", settings.DailyBonuses.empty()),
                        filled("DefaultPlayerFirstNames", settings.DefaultPlayerFirstNames.empty()),
                        filled("DefaultPlayerLastNames", settings.DefaultPlayerLastNames.empty())})
        if (!result) return result;
    return {};
}

}  // namespace Tidewell
