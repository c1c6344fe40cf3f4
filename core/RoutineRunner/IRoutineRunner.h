#pragma once
// Runs routines on one application-wide object: they keep running when their starter's scene goes away,
// until they end or are stopped. Delays count scaled game time.
#include <functional>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Tidewell::RoutineRunner {

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;

    virtual Engine::RoutineHandle StartRoutine(Engine::Routine routine) = 0;
    virtual void StopRoutine(Engine::RoutineHandle handle) = 0;
    // Every routine, timeout and interval on the runner; none of their callbacks runs afterwards.
    virtual void StopAllRoutines() = 0;
    // Calls onComplete once after `timeout` seconds.
    virtual Engine::RoutineHandle SetTimeout(float timeout, std::function<void()> onComplete) = 0;
    // Waits `timeout` seconds, then calls onIterate, and again, until stopped.
    virtual Engine::RoutineHandle SetInterval(float timeout, std::function<void()> onIterate) = 0;
};

}  // namespace Tidewell::RoutineRunner

namespace Tidewell {
using RoutineRunner::IRoutineRunner;
}
