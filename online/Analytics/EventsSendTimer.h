#pragma once
// Decides when an analytics client sends its queued rows: at once when MinEventsCountToSend rows wait (unless
// a cooldown is in force), otherwise once SendIntervalSeconds of scaled game time after the first push of a
// quiet period. A new wait starts at most once per SendIntervalSeconds of the UTC wall clock, so a paused or
// sped-up game does not change how often reports leave. Its waiting routine runs on a host of its own, so
// stopping the shared routine runner (every scene switch does) leaves it running.
#include <chrono>
#include <functional>
#include <utility>

#include "platform/engine/RoutineHost.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Analytics {

class EventsSendTimer {
public:
    EventsSendTimer() = default;
    virtual ~EventsSendTimer() = default;
    EventsSendTimer(const EventsSendTimer&) = delete;
    EventsSendTimer& operator=(const EventsSendTimer&) = delete;

    void StartTimer(int currEventsCount, bool ignoreCount, std::function<void()> onTimerEnd);
    void SetSendIntervalSeconds(int value) { _sendIntervalSeconds = value; }
    void SetMinCountToSend(int value) { _minEventsCountToSend = value; }
    // The UTC clock read; the system's unless a test sets its own.
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    void SetWallClock(WallClock clock) { _wallClock = std::move(clock); }

    int SendIntervalSeconds() const { return _sendIntervalSeconds; }
    int MinEventsCountToSend() const { return _minEventsCountToSend; }
    bool Waiting() const { return _timer.IsValid() && _routines.IsRunning(_timer); }
    bool CoolingDown() const { return _ignoreCount; }

private:
    Engine::Routine Wait(std::function<void()> onTimerEnd);

    int _sendIntervalSeconds = 60;
    int _minEventsCountToSend = 10;
    bool _ignoreCount = false;
    // UTC time before which no new waiting routine starts.
    std::chrono::system_clock::time_point _nextEventSendingTime = std::chrono::system_clock::time_point::min();
    WallClock _wallClock = [] { return std::chrono::system_clock::now(); };
    Engine::RoutineHandle _timer;
    Engine::RoutineHost _routines;
};

// One service's own timer type, so each client gets its own binding.
template <class Service>
class EventsSendTimerOf final : public EventsSendTimer {
public:
    INJECT(EventsSendTimerOf()) = default;
};

}  // namespace Tidewell::Analytics
