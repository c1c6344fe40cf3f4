/*
 * Keeps scheduled notifications in a list instead of handing them to a device: Schedule adds one
 * under a new random id, the cancels take entries out and Find looks one up. An entry stays after
 * its delay has run out.
 */
#include "platform/notifications/LocalNotificationService.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Log.h"

namespace Notify {

int LocalNotificationService::Schedule(const NotificationRequest& request) {
    int id = 0;
    // Looks in _issued, which the cancels leave alone, so a cancelled id is not given to a later
    // notification.
    do {
        id = _random.Range(1, std::numeric_limits<int>::max());
    } while (std::find(_issued.begin(), _issued.end(), id) != _issued.end());
    _issued.push_back(id);
    _scheduled.push_back({id, request});
    Engine::Log::Debug("Notification #{0} kept locally, due in {1} s: {2}", id, request.DelaySeconds, request.Title);
    return id;
}

void LocalNotificationService::Cancel(int id) {
    const auto removed = std::erase_if(_scheduled, [id](const ScheduledNotification& n) { return n.Id == id; });
    if (removed > 0) Engine::Log::Debug("Notification #{0} removed", id);
}

void LocalNotificationService::CancelAll() {
    Engine::Log::Debug("{0} notifications removed", _scheduled.size());
    _scheduled.clear();
}

const ScheduledNotification* LocalNotificationService::Find(int id) const {
    const auto it =
        std::find_if(_scheduled.begin(), _scheduled.end(), [id](const ScheduledNotification& n) { return n.Id == id; });
    return it == _scheduled.end() ? nullptr : &*it;
}

}  // namespace Notify
