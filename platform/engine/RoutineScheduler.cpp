/*
 * Runs coroutines from a table of reusable slots. Start takes a slot, links it to the host and
 * runs the first stretch; a co_await that has to wait arrives in Suspend, which records the wait,
 * and a later phase resumes the stored leaf. Frame, time, task and poll waits are checked by
 * walking _order, while fixed-step and end-of-frame waits queue in lists of their own. Entries
 * stay in these vectors after their routine ends, and a generation that no longer matches marks
 * them as stale.
 */
#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineHost.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// A timed wait ends when its clock is this close to the end time: sums of 1/60 s drift by ulps.
constexpr double TimeMargin = 1e-6;

std::uint32_t NextSchedulerSerial() {
    static std::atomic<std::uint32_t> next{1};
    std::uint32_t serial = next.fetch_add(1);
    // Serial 0 means "names no routine" in a handle, so it is skipped when the counter wraps:
    // after 4294967295 comes 1.
    if (serial == 0) serial = next.fetch_add(1);
    return serial;
}

void LogFailure(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

// NaN, infinite and negative times all become 0, which makes the wait end on the next frame.
double ValidSeconds(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

}  // namespace

namespace detail {

void SuspendRoutine(RoutineState* state, std::coroutine_handle<> leaf, const WaitRequest& request) {
    state->scheduler->Suspend(*state, leaf, request);
}

// Only sets a flag, because the coroutine is still inside its final co_await here; Resume frees
// the frame once control is back.
void FinishRoutine(RoutineState* state) noexcept { state->finished = true; }

}  // namespace detail

RoutineScheduler::RoutineScheduler(const Clock& clock) : _clock(clock), _serial(NextSchedulerSerial()) {}

RoutineScheduler::~RoutineScheduler() {
    // Set first, so that a routine started by a destructor during the loop gets an empty handle
    // instead of a slot. Each Stop also unlinks its routine, which leaves hosts that outlive the
    // scheduler with an empty list.
    _shuttingDown = true;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i]->live) Stop(*_slots[i]);
    }
}

detail::RoutineState& RoutineScheduler::Allocate() {
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        // Each state has its own heap allocation because promises, host lists and entries keep
        // pointers to it, and those must survive growth of the vector.
        _slots.push_back(std::make_unique<detail::RoutineState>());
    }
    detail::RoutineState& state = *_slots[slot];
    state.scheduler = this;
    state.slot = slot;
    return state;
}

RoutineHandle RoutineScheduler::Start(RoutineHost& host, Routine routine) {
    if (!routine.IsValid()) throw std::logic_error("An empty Routine was started");
    if (routine.IsDone()) throw std::logic_error("A finished Routine was started");
    if (_shuttingDown) return {};

    detail::RoutineState& state = Allocate();
    state.routine = std::move(routine);
    state.leaf = state.routine.GetHandle();
    state.routine.GetHandle().promise().SetState(&state);
    state.live = true;
    ++_liveCount;
    host.Link(state);
    _order.push_back({&state, state.generation, 0});

    // Built before Resume, since a routine that ends in its first stretch is released there and
    // its slot moves to the next generation. The caller then holds a handle that Find rejects, not
    // one that could match the slot's next user.
    RoutineHandle handle{state.slot, state.generation, _serial};
    Resume(state);
    return handle;
}

void RoutineScheduler::Resume(detail::RoutineState& state) {
    state.kind = detail::WaitKind::None;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    // Tested before stopped, so that a routine which was stopped and then ended by an exception
    // still has it logged.
    if (state.finished) {
        if (const auto& exception = state.routine.GetHandle().promise().Exception()) LogFailure(exception);
        Release(state);
    } else if (state.stopped) {
        Release(state);
    }
}

void RoutineScheduler::Stop(detail::RoutineState& state) {
    if (!state.live || state.stopped) return;
    state.stopped = true;
    if (state.host != nullptr) state.host->Unlink(state);
    // A running routine's frame cannot be destroyed beneath it, so it is only marked, and Resume
    // releases it when the stretch returns. It is already unlinked, so its host counts it as gone.
    if (!state.running) Release(state);
}

void RoutineScheduler::Release(detail::RoutineState& state) {
    if (state.host != nullptr) state.host->Unlink(state);
    // The frames are moved to a local so that the slot is free, under a new generation, before
    // they are destroyed. A destructor that starts a routine may be given this very slot.
    Routine routine = std::move(state.routine);
    state.live = false;
    state.stopped = false;
    state.finished = false;
    state.leaf = {};
    state.kind = detail::WaitKind::None;
    state.poll = nullptr;
    state.task = nullptr;
    ++state.generation;
    --_liveCount;
    _free.push_back(state.slot);
    // Last: destructors of the routine's locals may start or stop other routines.
    routine.Reset();
}

detail::RoutineState* RoutineScheduler::Find(const RoutineHandle& handle) const {
    if (handle.scheduler != _serial || handle.slot >= _slots.size()) return nullptr;
    detail::RoutineState* state = _slots[handle.slot].get();
    if (!state->live || state->stopped || state->generation != handle.generation) return nullptr;
    return state;
}

void RoutineScheduler::Suspend(detail::RoutineState& state, std::coroutine_handle<> leaf,
                               const detail::WaitRequest& request) {
    state.leaf = leaf;
    state.kind = request.kind;
    // Tells this wait apart from earlier ones of the same routine, so that an entry queued for an
    // old wait cannot end a newer one.
    ++state.waitSerial;
    state.frame = _clock.FrameCount();
    switch (request.kind) {
        case detail::WaitKind::ScaledSeconds:
            state.until = _clock.TimeSinceStart() + ValidSeconds(request.seconds);
            break;
        case detail::WaitKind::RealSeconds:
            state.until = _clock.RealtimeSinceStartup() + ValidSeconds(request.seconds);
            break;
        case detail::WaitKind::FixedStep:
            state.fixedStep = _clock.FixedStepCount();
            _fixedWaiters.push_back({&state, state.generation, state.waitSerial});
            break;
        case detail::WaitKind::EndOfFrame:
            _endOfFrameWaiters.push_back({&state, state.generation, state.waitSerial});
            break;
        case detail::WaitKind::Poll:
            state.poll = request.poll;
            break;
        case detail::WaitKind::Task:
            state.task = request.task;
            break;
        case detail::WaitKind::Frame:
        case detail::WaitKind::None:
            break;
    }
}

bool RoutineScheduler::Current(const Entry& entry) {
    return entry.state->live && entry.state->generation == entry.generation;
}

bool RoutineScheduler::IsReady(const detail::RoutineState& state) const {
    switch (state.kind) {
        case detail::WaitKind::Frame:
            return _clock.FrameCount() > state.frame;
        case detail::WaitKind::ScaledSeconds:
            // The frame test makes even a wait of 0 seconds last until the next frame. With until
            // at 2.5, a clock at 2.4999995 is close enough to end the wait.
            return _clock.FrameCount() > state.frame && _clock.TimeSinceStart() + TimeMargin >= state.until;
        case detail::WaitKind::RealSeconds:
            return _clock.FrameCount() > state.frame && _clock.RealtimeSinceStartup() + TimeMargin >= state.until;
        case detail::WaitKind::Task:
            // There is no frame test here: a task that completes in the frame of the co_await can
            // resume its routine in that same frame.
            return state.task->IsCompleted();
        default:
            return false;
    }
}

void RoutineScheduler::RunFramePhase() {
    // Fixed before the loop, so routines that a resumed routine starts, which are appended to
    // _order, are left for a later frame.
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a start during Resume can reallocate _order.
        const Entry entry = _order[i];
        if (!Current(entry)) continue;
        detail::RoutineState& state = *entry.state;
        if (state.running || state.stopped) continue;
        if (state.kind == detail::WaitKind::Poll) {
            bool keepWaiting = true;
            try {
                keepWaiting = state.poll->KeepWaiting();
            } catch (...) {
                LogFailure(std::current_exception());
                Stop(state);
                continue;
            }
            // The poll may have stopped this routine, or others.
            if (!Current(entry) || state.stopped || state.kind != detail::WaitKind::Poll || keepWaiting) continue;
        } else if (!IsReady(state)) {
            continue;
        }
        Resume(state);
    }
    // Stale entries are dropped only after the loop, as erasing inside it would shift the indices.
    // A reused slot has a newer entry of its own, which stays.
    std::erase_if(_order, [](const Entry& entry) { return !Current(entry); });
}

void RoutineScheduler::ResumeWaiting(std::vector<Entry>& list, detail::WaitKind kind) {
    std::vector<Entry> batch;
    // Routines that wait again while the batch runs are added to the emptied list, so each is
    // resumed once per pass rather than in an endless loop.
    batch.swap(list);
    for (const Entry& entry : batch) {
        if (!Current(entry)) continue;
        detail::RoutineState& state = *entry.state;
        if (state.stopped || state.running || state.kind != kind || state.waitSerial != entry.waitSerial) continue;
        Resume(state);
    }
    // Keep the larger buffer for the next pass.
    if (list.empty() && batch.capacity() > list.capacity()) {
        batch.clear();
        list.swap(batch);
    }
}

void RoutineScheduler::RunFixedStepPhase() { ResumeWaiting(_fixedWaiters, detail::WaitKind::FixedStep); }

void RoutineScheduler::RunEndOfFramePhase() { ResumeWaiting(_endOfFrameWaiters, detail::WaitKind::EndOfFrame); }

}  // namespace Engine
