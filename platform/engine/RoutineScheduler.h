#pragma once
// Runs every routine of one runtime. Hosts start and stop routines through it; the runtime calls
// its three phases: after each fixed step, the routine phase of the frame, and the end-of-frame point.
// Rules kept here:
// - A routine's first stretch runs inside Start; the phases resume it from then on. A routine
//   started during a phase is not resumed by that phase (from the next frame on, or at this
//   frame's end-of-frame point if that is what it waits for).
// - The routine phase visits routines in the order they were started, each at most once.
// - Stop destroys the routine's coroutine frames at once, or, when the routine is the one running
//   (it stops itself or its own host), as soon as it suspends; it is never resumed again.
// - An exception that leaves a routine (or its wait's poll) ends that routine only; it is logged.
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Clock;
class RoutineHost;
class RoutineScheduler;

namespace detail {

struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 1;

    RoutineHost* host = nullptr;
    RoutineState* hostPrevious = nullptr;
    RoutineState* hostNext = nullptr;

    Routine routine;
    std::coroutine_handle<> leaf;  // the innermost coroutine, resumed when the wait ends

    WaitKind kind = WaitKind::None;
    std::uint32_t waitSerial = 0;
    std::int64_t frame = 0;      // frame of the yield
    std::int64_t fixedStep = 0;  // fixed steps taken at the yield
    double until = 0;            // end time of a timed wait
    IWait* poll = nullptr;
    const TaskStateBase* task = nullptr;

    bool live = false;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

}  // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(RoutineHost& host, Routine routine);
    void Stop(detail::RoutineState& state);
    // The live routine a handle names, or null.
    detail::RoutineState* Find(const RoutineHandle& handle) const;

    void RunFixedStepPhase();
    void RunFramePhase();
    void RunEndOfFramePhase();

    std::size_t RunningCount() const { return _liveCount; }

    // For the routine awaiters.
    void Suspend(detail::RoutineState& state, std::coroutine_handle<> leaf, const detail::WaitRequest& request);

private:
    struct Entry {
        detail::RoutineState* state;
        std::uint32_t generation;
        std::uint32_t waitSerial;
    };

    detail::RoutineState& Allocate();
    void Resume(detail::RoutineState& state);
    void Release(detail::RoutineState& state);
    bool IsReady(const detail::RoutineState& state) const;
    static bool Current(const Entry& entry);
    void ResumeWaiting(std::vector<Entry>& list, detail::WaitKind kind);

    const Clock& _clock;
    std::uint32_t _serial;
    std::vector<std::unique_ptr<detail::RoutineState>> _slots;
    std::vector<std::uint32_t> _free;
    std::vector<Entry> _order;         // every live routine, in start order
    std::vector<Entry> _fixedWaiters;  // waiting for a fixed step
    std::vector<Entry> _endOfFrameWaiters;
    std::size_t _liveCount = 0;
    bool _shuttingDown = false;
};

}  // namespace Engine
