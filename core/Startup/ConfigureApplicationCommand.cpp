#include "core/Startup/ConfigureApplicationCommand.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Tidewell {

void ConfigureApplicationCommand::Execute() {
    Engine::Time::SetMultiTouchEnabled(false);
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    // Local notifications have nothing to register with on this platform.
    Engine::Log::Info("Register for notifications");
}

}  // namespace Tidewell
