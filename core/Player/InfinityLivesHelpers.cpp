/*
 * Gives a time in one translated unit: 61 seconds become 2 minutes, 3599 become 60 minutes, 3601
 * become 2 hours.
 */
#include "core/Player/InfinityLivesHelpers.h"

#include "core/Localization/T.h"

namespace Tidewell {

std::string InfinityLivesHelpers::TimeToString(int seconds) {
    using Localization::T;
    if (seconds < 60) return T::GetString("{0}s", seconds);
    if (seconds < 3600) return T::GetString("{0}m", (seconds + 59) / 60);
    return T::GetString("{0}h", (seconds + 3599) / 3600);
}

}  // namespace Tidewell
