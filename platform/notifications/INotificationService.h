#pragma once
// The device's local notifications: shown by the device after a delay, even while the program is in the
// background or closed.
//
//   Notify::NotificationRequest request{"Title", "Text", 3600};
//   int id = service.Schedule(request);   // shown in an hour
//   service.Cancel(id);                   // or not at all
//
// Ids are positive. An id kept from an earlier run may be cancelled: an id the service no longer knows is
// ignored. Main thread only.
#include <cstdint>
#include <string>

namespace Notify {

// Red, green and blue from 0 to 1.
struct IconColor {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
};

struct NotificationRequest {
    std::string Title;
    std::string Message;
    // Seconds from now; 0 or less shows it at once.
    std::int64_t DelaySeconds = 0;
    // The large icon is the application's own.
    bool ApplicationIcon = true;
    // The service's small-icon kind; 0 is its default picture.
    int SmallIcon = 0;
    IconColor SmallIconColor;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual int Schedule(const NotificationRequest& request) = 0;
    virtual void Cancel(int id) = 0;
    // Every notification of this application.
    virtual void CancelAll() = 0;
};

}  // namespace Notify
