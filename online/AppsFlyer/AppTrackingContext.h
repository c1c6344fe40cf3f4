#pragma once
// Stands on its own scene object until the platform reports the user's answer on tracking, then removes
// that object. The answer's status is not read.
#include "platform/engine/Component.h"

namespace Tidewell::EventLogger {

class AppTrackingContext final : public Engine::Component {
public:
    // Called by the platform, on the main thread.
    void AuthorizationTrackingReceived(int status);
};

}  // namespace Tidewell::EventLogger
