#pragma once
// The runtime's clocks. A frame advances them once at its start: the unscaled clock by the frame's
// real (or virtual) delta, the scaled clock by that delta clamped to the maximum delta and multiplied
// by the time scale. Fixed steps of 0.02 s are taken from the scaled time as it accumulates.
// Game code reads these through Time; the runtime drives them.
#include <cstdint>

namespace Engine {

class Clock {
public:
    static constexpr double FixedDeltaTime = 0.02;
    static constexpr int DefaultFrameRate = 60;

    // Scaled delta of this frame; FixedDeltaTime while a fixed step runs (fixed updates and the
    // routines resumed after a fixed step).
    double DeltaTime() const { return _inFixedStep ? FixedDeltaTime : _deltaTime; }
    double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Scaled seconds since the runtime started, as of this frame's start.
    double TimeSinceStart() const { return _time; }
    // Unscaled seconds since the runtime started, as of this frame's start.
    double RealtimeSinceStartup() const { return _realtime; }

    double TimeScale() const { return _timeScale; }
    // Applies from the next frame on. A negative or non-finite scale is refused (logged, false).
    bool SetTimeScale(double scale);

    // Frames begun so far: 1 during the first frame.
    std::int64_t FrameCount() const { return _frameCount; }
    std::int64_t FixedStepCount() const { return _fixedStepCount; }
    bool InFixedStep() const { return _inFixedStep; }

    // As set; 0 or less means the default of 60 frames a second.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    // Seconds per frame at the target frame rate.
    double FrameInterval() const;

    // Driven by the runtime.
    void BeginFrame(double unscaledDelta, double maxDeltaTime);
    // True (and counts a step) while the accumulated scaled time holds another fixed step.
    bool TakeFixedStep();
    void SetInFixedStep(bool inFixedStep) { _inFixedStep = inFixedStep; }

private:
    double _deltaTime = 0;
    double _unscaledDeltaTime = 0;
    double _time = 0;
    double _realtime = 0;
    double _timeScale = 1;
    double _fixedAccumulator = 0;
    std::int64_t _frameCount = 0;
    std::int64_t _fixedStepCount = 0;
    int _targetFrameRate = DefaultFrameRate;
    bool _inFixedStep = false;
};

}  // namespace Engine
