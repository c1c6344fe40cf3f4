/*
 * Drops the kept reminder and, when lives are missing, books another and keeps its id and date for
 * the next run.
 */
#include "core/Notifications/ScheduleRefillLivesNotificationCommand.h"

#include "core/Localization/T.h"
#include "platform/engine/Log.h"

namespace Tidewell {

void ScheduleRefillLivesNotificationCommand::Execute() {
    _notifications.CancelKept(_preferences, IdKey, TimeKey);
    if (_player.InfinityLivesTime() > 0 || _player.HealthIsFull()) return;
    // Widened to 64 bits before adding. With 1200 seconds left until the lives are full, it fires
    // 4800 seconds from now.
    const std::int64_t fireDate =
        _notifications.LocalNow() + std::int64_t{_player.GetHealthFullRepairTime()} + DelayAfterFull;
    const int id = _notifications.ScheduleLocalNotification(fireDate, Localization::T::GetString(Title),
                                                            Localization::T::GetString(Message));
    Notifications::Keep(_preferences, IdKey, TimeKey, id, fireDate);
    Engine::Log::Info("Scheduled refill lives nofitication for {0}", Notifications::FormatDate(fireDate));
}

}  // namespace Tidewell
