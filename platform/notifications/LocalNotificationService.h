#pragma once
// The notification service of builds without a device service: it shows nothing, keeps what is scheduled
// (for the developer tools and tests) and logs each change. Ids are drawn at random, so an id that an earlier
// run stored and now cancels does not name one of this run's notifications.
#include <cstdint>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/notifications/INotificationService.h"

namespace Notify {

struct ScheduledNotification {
    int Id = 0;
    NotificationRequest Request;
};

class LocalNotificationService final : public INotificationService {
public:
    LocalNotificationService() = default;
    // Ids repeat for a given seed.
    explicit LocalNotificationService(std::uint64_t seed) : _random(seed) {}

    int Schedule(const NotificationRequest& request) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // In the order scheduled.
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
    // Null when the id is not scheduled.
    const ScheduledNotification* Find(int id) const;

private:
    Engine::Random _random;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<int> _issued;
};

}  // namespace Notify
