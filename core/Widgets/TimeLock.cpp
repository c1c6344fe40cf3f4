/*
 * Gates requests by the engine clock; a refused signal leaves the recorded time alone, so repeated
 * calls do not prolong the wait.
 */
#include "core/Widgets/TimeLock.h"

#include "platform/engine/Time.h"

namespace Tidewell {

bool TimeLock::Signal() {
    const auto now = static_cast<float>(Engine::Time::TimeSinceStart());
    if (now - _lastTime <= _waitTime) return false;
    _lastTime = now;
    return true;
}

}  // namespace Tidewell
