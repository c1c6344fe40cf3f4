/*
 * Cancels the ids stored by the previous run, books one notification for each of the coming days
 * and stores the new ids and dates. Evening turns a day offset into a fire date, and Execute calls
 * it once a day. The stored id array is the only link between runs.
 */
#include "core/Notifications/ScheduleRetantionNotificationsCommand.h"

#include <ctime>
#include <string>
#include <vector>

#include "core/Localization/T.h"
#include "platform/engine/Log.h"

namespace Tidewell {

std::int64_t ScheduleRetantionNotificationsCommand::Evening(std::int64_t now, int days) {
    const auto time = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&time, &local);
    // By calendar day, not by 24 hours: a change to or from summer time between the days keeps 20:00.
    local.tm_mday += days;
    local.tm_hour = EveningHour;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out summer time for the target day; the flag copied from today could move
    // the result by an hour.
    local.tm_isdst = -1;
    // mktime also carries a day past the month's end: 30 January plus 3 is 33 January, which
    // becomes 2 February.
    return std::mktime(&local);
}

void ScheduleRetantionNotificationsCommand::Execute() {
    // Whatever an earlier run kept, of any length.
    for (int id : _preferences.GetIntArray(IdsKey))
        if (id >= 0) _notifications.CancelLocalNotification(id);

    // Read once, so the offsets all count from the same day even if midnight passes during the
    // loop.
    const std::int64_t now = _notifications.LocalNow();
    std::vector<int> ids(Days, -1);
    std::vector<std::string> times(Days);
    const std::string title = Localization::T::GetString(Title);
    for (int day = 1; day <= Days; ++day) {
        const std::int64_t fireDate = Evening(now, day);
        ids[day - 1] =
            _notifications.ScheduleLocalNotification(fireDate, title, Localization::T::GetString(Messages[day - 1]));
        times[day - 1] = Notifications::FormatDate(fireDate);
    }
    {
        Engine::PreferenceStore::Batch batch(_preferences);
        _preferences.SetIntArray(IdsKey, ids);
        _preferences.SetStringArray(TimesKey, times);
    }
    Engine::Log::Info("Scheduled retention nofitications");
}

}  // namespace Tidewell
