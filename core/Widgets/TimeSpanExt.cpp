/*
 * Splits a duration into whole units and picks a localised or plain numeric format by its length.
 */
#include "core/Widgets/TimeSpanExt.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "core/Localization/T.h"

namespace Tidewell {

std::string TimeSpanExt::FormatTime(std::chrono::duration<double> span) {
    const double seconds = span.count();
    // Infinity and not-a-number become 0 here, because casting them to an integer is undefined.
    const std::int64_t total = std::isfinite(seconds) && seconds > 0 ? static_cast<std::int64_t>(seconds) : 0;
    const std::int64_t days = total / 86400;
    const std::int64_t hours = total / 3600 % 24;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t secondsPart = total % 60;
    if (days > 0) {
        if (hours >= 2) return Localization::T::GetString("{0}d. {1}h.", days, hours);
        return Localization::T::GetString("{0}d. {1}m.", days, minutes);
    }
    if (hours < 1) return fmt::format("{:02}:{:02}", minutes, secondsPart);
    // 7509 seconds give 2 hours, 5 minutes and 9 seconds: "2:05:09".
    return fmt::format("{}:{:02}:{:02}", total / 3600, minutes, secondsPart);
}

}  // namespace Tidewell
