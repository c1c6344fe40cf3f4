/*
 * Each host threads its routines through their RoutineState records as a doubly linked list,
 * newest first, and leaves the running and stopping to the scheduler. The scheduler calls Link
 * when it starts a routine and Unlink when it stops or releases one. The loops that empty the list
 * rely on this: Stop takes the head off the list before it returns.
 */
#include "platform/engine/RoutineHost.h"

#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Runtime.h"

#include <stdexcept>

namespace Engine {

RoutineHost::~RoutineHost() {
    while (_head != nullptr) _head->scheduler->Stop(*_head);
}

RoutineHandle RoutineHost::StartRoutine(Routine routine) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) throw std::logic_error("No engine runtime to run routines on");
    return runtime->Routines().Start(*this, std::move(routine));
}

detail::RoutineState* RoutineHost::Find(RoutineHandle handle) const {
    if (_head == nullptr || !handle.IsValid()) return nullptr;
    detail::RoutineState* state = _head->scheduler->Find(handle);
    // The scheduler finds the routines of every host it serves, so a handle from another host is
    // turned away here.
    return state != nullptr && state->host == this ? state : nullptr;
}

void RoutineHost::StopRoutine(RoutineHandle handle) {
    if (detail::RoutineState* state = Find(handle)) state->scheduler->Stop(*state);
}

void RoutineHost::StopAllRoutines() {
    while (_head != nullptr) _head->scheduler->Stop(*_head);
}

bool RoutineHost::IsRunning(RoutineHandle handle) const { return Find(handle) != nullptr; }

void RoutineHost::Link(detail::RoutineState& state) {
    state.host = this;
    state.hostPrevious = nullptr;
    state.hostNext = _head;
    if (_head != nullptr) _head->hostPrevious = &state;
    _head = &state;
    ++_count;
}

void RoutineHost::Unlink(detail::RoutineState& state) {
    if (state.host != this) return;
    if (state.hostPrevious != nullptr) state.hostPrevious->hostNext = state.hostNext;
    else _head = state.hostNext;
    if (state.hostNext != nullptr) state.hostNext->hostPrevious = state.hostPrevious;
    state.host = nullptr;
    state.hostPrevious = state.hostNext = nullptr;
    --_count;
}

}  // namespace Engine
