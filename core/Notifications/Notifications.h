#pragma once
// The game's side of the device's local notifications. Fire dates are Unix seconds on the device's own clock
// (IRealTime::LocalTime, not the corrected game time) and are shown as the device's local time. The schedule
// commands keep what they scheduled under preference keys, an id and its time as text, so that a later run
// cancels it before it schedules afresh; CancelKept and Keep read and write such a pair.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Time/IRealTime.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"
#include "platform/notifications/INotificationService.h"

namespace Tidewell {

class Notifications {
public:
    static constexpr Notify::IconColor SmallIconColor{0.0f, 0.6f, 1.0f};

    INJECT(Notifications(Notify::INotificationService& service, IRealTime& time)) : _service(service), _time(time) {}

    // Nothing to ask the device for on this platform.
    void RegisterForNotifications();
    // Shown at fireDate (at once when that has passed); the service's id back.
    int ScheduleLocalNotification(std::int64_t fireDate, const std::string& title, const std::string& message);
    void CancelLocalNotification(int id);
    void CancelAllLocalNotifications();

    // The device clock now.
    std::int64_t LocalNow() const { return _time.LocalTime(); }
    // A fire date as the device's local date and time, "2026-12-28 20:00:00".
    static std::string FormatDate(std::int64_t date);

    // Cancels the notification whose id is kept under idKey, if any, and deletes both keys.
    void CancelKept(Engine::PreferenceStore& preferences, std::string_view idKey, std::string_view timeKey);
    // Keeps a scheduled notification's id and fire date under the two keys.
    static void Keep(Engine::PreferenceStore& preferences, std::string_view idKey, std::string_view timeKey, int id,
                     std::int64_t fireDate);

private:
    Notify::INotificationService& _service;
    IRealTime& _time;
};

}  // namespace Tidewell
