/*
 * Either sends at once, by row count, or starts a single waiting routine that sends when it ends
 * and then lifts the cooldown.
 */
#include "online/Analytics/EventsSendTimer.h"

#include "platform/engine/Waits.h"

namespace Tidewell::Analytics {

void EventsSendTimer::StartTimer(int currEventsCount, bool ignoreCount, std::function<void()> onTimerEnd) {
    if (currEventsCount < 1) return;
    bool countMayForce = false;
    // A cooldown sticks: while it is on, a later call with false neither clears it nor lets the
    // count force a send.
    if (!_ignoreCount) {
        _ignoreCount = ignoreCount;
        countMayForce = !ignoreCount;
    }
    // With the default minimum of 10, nine rows go on to the wait and ten are sent now.
    if (currEventsCount >= _minEventsCountToSend && countMayForce) {
        if (onTimerEnd) onTimerEnd();
        if (_timer.IsValid()) {
            _routines.StopRoutine(_timer);
            _timer = {};
        }
        return;
    }
    const auto now = _wallClock();
    if (_nextEventSendingTime < now && !_timer.IsValid()) {
        _nextEventSendingTime = now + std::chrono::seconds(_sendIntervalSeconds);
        auto handle = _routines.StartRoutine(Wait(std::move(onTimerEnd)));
        // The routine never ends within its first stretch, but a handle of an ended one names nothing.
        if (_routines.IsRunning(handle)) _timer = handle;
    }
}

Engine::Routine EventsSendTimer::Wait(std::function<void()> onTimerEnd) {
    co_await Engine::WaitSeconds{static_cast<double>(_sendIntervalSeconds)};
    if (onTimerEnd) onTimerEnd();
    _timer = {};
    _ignoreCount = false;
}

}  // namespace Tidewell::Analytics
