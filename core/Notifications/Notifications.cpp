/*
 * Schedules and cancels device notifications and remembers them in preferences. A caller passes
 * the id from ScheduleLocalNotification to Keep, and a later CancelKept with the same two keys
 * finds that id, deletes the pair and cancels the notification.
 */
#include "core/Notifications/Notifications.h"

#include <fmt/format.h>

#include <ctime>

#include "platform/engine/Log.h"

namespace Tidewell {

void Notifications::RegisterForNotifications() { Engine::Log::Info("Register for notifications"); }

int Notifications::ScheduleLocalNotification(std::int64_t fireDate, const std::string& title,
                                             const std::string& message) {
    Notify::NotificationRequest request;
    request.Title = title;
    request.Message = message;
    // The service takes a delay, not a date: at clock 1000, fire date 1600 gives 600, and 900
    // gives -100.
    request.DelaySeconds = fireDate - LocalNow();
    request.ApplicationIcon = true;
    request.SmallIcon = 0;
    request.SmallIconColor = SmallIconColor;
    const int id = _service.Schedule(request);
    Engine::Log::Info("Schedule local notification: [Id = {0}, Title = {1}, Message = {2}, Date = {3}]", id, title,
                      message, FormatDate(fireDate));
    return id;
}

void Notifications::CancelLocalNotification(int id) {
    Engine::Log::Info("Cancel notification #{0}", id);
    _service.Cancel(id);
}

void Notifications::CancelAllLocalNotifications() {
    Engine::Log::Info("Cancell all notifications");
    _service.CancelAll();
}

std::string Notifications::FormatDate(std::int64_t date) {
    const auto time = static_cast<std::time_t>(date);
    std::tm local{};
    localtime_r(&time, &local);
    // The tm fields count years from 1900 and months from 0, so 126 and 11 print as 2026 and 12.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

void Notifications::CancelKept(Engine::PreferenceStore& preferences, std::string_view idKey, std::string_view timeKey) {
    // A missing key reads as -1, so negative ids mean nothing is kept, while 0 is a usable id.
    const int id = preferences.GetInt(idKey, -1);
    if (id < 0) return;
    {
        // The inner braces end the batch before the service is called, so the keys are deleted
        // first.
        Engine::PreferenceStore::Batch batch(preferences);
        preferences.DeleteKey(idKey);
        preferences.DeleteKey(timeKey);
    }
    CancelLocalNotification(id);
}

void Notifications::Keep(Engine::PreferenceStore& preferences, std::string_view idKey, std::string_view timeKey, int id,
                         std::int64_t fireDate) {
    Engine::PreferenceStore::Batch batch(preferences);
    // CancelKept reads back only this id; the time is text that it just deletes.
    preferences.SetInt(idKey, id);
    preferences.SetString(timeKey, FormatDate(fireDate));
}

}  // namespace Tidewell
