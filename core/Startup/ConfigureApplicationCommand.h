#pragma once
// The first start-up command: one touch, 60 frames a second, local notifications registered.
#include "core/Notifications/Notifications.h"
#include "platform/inject/Inject.h"

namespace Tidewell {

class ConfigureApplicationCommand {
public:
    static constexpr int TargetFrameRate = 60;

    INJECT(ConfigureApplicationCommand(Notifications& notifications)) : _notifications(notifications) {}

    void Execute();

private:
    Notifications& _notifications;
};

}  // namespace Tidewell
