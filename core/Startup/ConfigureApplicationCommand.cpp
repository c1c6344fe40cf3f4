/*
 * Applies the engine-wide touch and frame rate settings, then registers for notifications through
 * the injected service.
 */
#include "core/Startup/ConfigureApplicationCommand.h"

#include "platform/engine/Time.h"

namespace Tidewell {

void ConfigureApplicationCommand::Execute() {
    Engine::Time::SetMultiTouchEnabled(false);
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    _notifications.RegisterForNotifications();
}

}  // namespace Tidewell
