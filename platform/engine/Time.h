#pragma once
// The current runtime's clocks and frame settings, for game code (see Clock.h for the rules).
// Using it with no Runtime alive is a programming error.
#include "platform/engine/Clock.h"

#include <cstdint>

namespace Engine {

class Time {
public:
    // Scaled seconds of this frame (FixedDeltaTime inside a fixed step).
    static double DeltaTime();
    static double UnscaledDeltaTime();
    // Scaled seconds since start, as of this frame.
    static double TimeSinceStart();
    // Unscaled seconds since start, as of this frame.
    static double RealtimeSinceStartup();
    static double TimeScale();
    // Global; 0 stops scaled time, fixed steps and scaled waits. Negative is refused (logged).
    static void SetTimeScale(double scale);
    static constexpr double FixedDeltaTime() { return Clock::FixedDeltaTime; }
    static std::int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace Engine
