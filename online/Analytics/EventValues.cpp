/*
 * Builds the creation stamp from the system clock, to whole seconds.
 */
#include "online/Analytics/EventValues.h"

#include <fmt/format.h>

#include <ctime>

namespace Tidewell::Analytics {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace Tidewell::Analytics
