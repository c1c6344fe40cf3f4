/*
 * Cancels the kept reminder, then books a new one and stores its id and fire date under two
 * preference keys for the next run to cancel.
 */
#include "core/Notifications/ScheduleDailyBonusNotificationCommand.h"

#include "core/Localization/T.h"
#include "platform/engine/Log.h"

namespace Tidewell {

void ScheduleDailyBonusNotificationCommand::Execute() {
    _notifications.CancelKept(_preferences, IdKey, TimeKey);
    const int delay = _player.GetTimeBeforeNextDailyBonus();
    // The cancel has already happened, so a delay of 1799 leaves no reminder pending, while 1800
    // books one.
    if (delay < MinDelay) return;
    const std::int64_t fireDate = _notifications.LocalNow() + delay;
    const int id = _notifications.ScheduleLocalNotification(fireDate, Localization::T::GetString(Title),
                                                            Localization::T::GetString(Message));
    Notifications::Keep(_preferences, IdKey, TimeKey, id, fireDate);
    Engine::Log::Info("Scheduled daily bonus nofitication for {0}", Notifications::FormatDate(fireDate));
}

}  // namespace Tidewell
