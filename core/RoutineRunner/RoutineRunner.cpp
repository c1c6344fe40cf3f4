/*
 * Forwards routines to the runner component and builds timeouts and intervals as small coroutines.
 * Both start through StartRoutine, so the stop methods end them like any other routine.
 */
#include "core/RoutineRunner/RoutineRunner.h"

#include "platform/engine/Waits.h"

namespace Tidewell::RoutineRunner {

namespace {

// The callback is taken by value: the coroutine keeps its own copy after SetTimeout has returned.
Engine::Routine Timeout(float timeout, std::function<void()> onComplete) {
    co_await Engine::WaitSeconds{timeout};
    onComplete();
}

Engine::Routine Interval(float timeout, std::function<void()> onIterate) {
    // Has no end of its own. The wait comes first, so an interval of 2 seconds makes its first
    // call after about 2 seconds, not at once.
    for (;;) {
        co_await Engine::WaitSeconds{timeout};
        onIterate();
    }
}

}  // namespace

Engine::RoutineHandle RoutineRunner::StartRoutine(Engine::Routine routine) {
    return _runner.StartRoutine(std::move(routine));
}

void RoutineRunner::StopRoutine(Engine::RoutineHandle handle) { _runner.StopRoutine(handle); }

void RoutineRunner::StopAllRoutines() { _runner.StopAllRoutines(); }

Engine::RoutineHandle RoutineRunner::SetTimeout(float timeout, std::function<void()> onComplete) {
    return StartRoutine(Timeout(timeout, std::move(onComplete)));
}

Engine::RoutineHandle RoutineRunner::SetInterval(float timeout, std::function<void()> onIterate) {
    return StartRoutine(Interval(timeout, std::move(onIterate)));
}

}  // namespace Tidewell::RoutineRunner
