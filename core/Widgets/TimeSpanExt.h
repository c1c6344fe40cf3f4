#pragma once
// How the game shows a span of time (timers, offers, events):
//   one day or more   the localised "{0}d. {1}h." (days, hours) when the hours part is 2 or more,
//                     else "{0}d. {1}m." (days, minutes)
//   under one hour    "05:09"      minutes and seconds, two digits each
//   otherwise         "2:05:09"    whole hours, then minutes and seconds
// Parts are whole units, truncated. A negative span shows as zero ("00:00").
#include <chrono>
#include <string>

namespace Tidewell {

class TimeSpanExt {
public:
    static std::string FormatTime(std::chrono::duration<double> span);
};

}  // namespace Tidewell
