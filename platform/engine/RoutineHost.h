#pragma once
// Owns the routines started on it. Destroying the host destroys every coroutine frame it owns:
// nothing of them resumes or calls back afterwards. Routines run on the current Runtime's scheduler.
//     RoutineHandle h = host.StartRoutine(FadeIn());   // FadeIn's first stretch has run
//     host.StopRoutine(h);                            // safe at any time, even from inside a routine
// Stopping a routine that ended, or one of another host, does nothing. A Component hosts routines
// the same way (Component::StartRoutine); those also stop when its node is deactivated or destroyed.
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

#include <cstddef>

namespace Engine {

namespace detail {
struct RoutineState;
}

class RoutineHost {
public:
    RoutineHost() = default;
    ~RoutineHost();
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    // Runs the routine's first stretch at once. Needs a current Runtime (a programming error otherwise).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    bool IsRunning(RoutineHandle handle) const;
    std::size_t RoutineCount() const { return _count; }

private:
    friend class RoutineScheduler;
    void Link(detail::RoutineState& state);
    void Unlink(detail::RoutineState& state);
    detail::RoutineState* Find(RoutineHandle handle) const;

    detail::RoutineState* _head = nullptr;
    std::size_t _count = 0;
};

}  // namespace Engine
