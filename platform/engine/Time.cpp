/*
 * Forwards each call to the clock or the settings of the runtime that is current at that moment.
 * Nothing is cached here, so when one runtime ends and another begins, as between tests, the next
 * call reaches the new one.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Runtime.h"

#include <stdexcept>

namespace Engine {

namespace {

// Every function here that needs a runtime comes through this check, so calling one without a
// runtime throws std::logic_error instead of dereferencing null.
Runtime& CurrentRuntime() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) throw std::logic_error("No engine runtime for Time");
    return *runtime;
}

Clock& CurrentClock() { return CurrentRuntime().GetClock(); }

}  // namespace

double Time::DeltaTime() { return CurrentClock().DeltaTime(); }
double Time::UnscaledDeltaTime() { return CurrentClock().UnscaledDeltaTime(); }
double Time::TimeSinceStart() { return CurrentClock().TimeSinceStart(); }
double Time::RealtimeSinceStartup() { return CurrentClock().RealtimeSinceStartup(); }
double Time::TimeScale() { return CurrentClock().TimeScale(); }
void Time::SetTimeScale(double scale) { CurrentClock().SetTimeScale(scale); }
std::int64_t Time::FrameCount() { return CurrentClock().FrameCount(); }
int Time::TargetFrameRate() { return CurrentClock().TargetFrameRate(); }
void Time::SetTargetFrameRate(int framesPerSecond) { CurrentClock().SetTargetFrameRate(framesPerSecond); }
bool Time::MultiTouchEnabled() { return CurrentRuntime().MultiTouchEnabled(); }
void Time::SetMultiTouchEnabled(bool enabled) { CurrentRuntime().SetMultiTouchEnabled(enabled); }

}  // namespace Engine
