#pragma once
// The standard waits a routine yields, one co_await each:
//     co_await WaitFrame{};            the next frame's routine phase
//     co_await WaitSeconds{0.5};       0.5 s of scaled game time (stands still at time scale 0)
//     co_await WaitRealSeconds{0.5};   0.5 s of unscaled time
//     co_await WaitFixedStep{};        right after the next fixed step (none happen at time scale 0)
//     co_await WaitEndOfFrame{};       the end-of-frame point of this frame, after rendering
//     co_await WaitUntil{[&] { return done; }};   polled in each routine phase after the yield
//     co_await WaitWhile{[&] { return busy; }};
// Timed waits end in the first routine phase, one frame later at the earliest, whose clock has
// reached the end time (within a microsecond, so 60 frames of 1/60 s make one second).
// A wait never continues the routine within the yield itself.
#include <functional>

namespace Engine {

struct WaitFrame {};

struct WaitSeconds {
    double seconds = 0;
};

struct WaitRealSeconds {
    double seconds = 0;
};

struct WaitFixedStep {};

struct WaitEndOfFrame {};

struct WaitUntil {
    std::function<bool()> predicate;
};

struct WaitWhile {
    std::function<bool()> predicate;
};

}  // namespace Engine
