/*
 * Connects a handler that works once: the first raise sets the flag KeepWaiting reads and
 * disconnects, so later raises change nothing.
 */
#include "core/RoutineRunner/WaitForEvent.h"

namespace Tidewell::RoutineRunner {

WaitForEvent::WaitForEvent(const Subscriber& subscriber) {
    _subscription = subscriber([this] {
        _wasFired = true;
        _subscription.Disconnect();
    });
}
WaitForEvent::WaitForEvent(Engine::Event<>& event)
    : WaitForEvent([&event](std::function<void()> handler) { return event.Add(std::move(handler)); }) {}

}  // namespace Tidewell::RoutineRunner
