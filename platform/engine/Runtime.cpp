/*
 * Drives the engine one frame at a time: Step advances the clock and runs the phases in a fixed
 * order, and the Run functions only decide how often to call it. The current pointer allows one
 * runtime at a time and is how RoutineHost reaches the scheduler. Posted work and pause notices
 * are queued and handed out inside a Step, not at the moment of the call.
 */
#include "platform/engine/Runtime.h"

#include "platform/engine/Log.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"

#include <stdexcept>
#include <thread>

namespace Engine {

namespace {
Runtime* current = nullptr;
}  // namespace

Runtime::Runtime(TimingMode mode) : _mode(mode) {
    if (current != nullptr) throw std::logic_error("An engine runtime already exists");
    current = this;
    _objects = std::make_unique<ObjectRegistry>();
    _routines = std::make_unique<RoutineScheduler>(_clock);
    _scenes = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    _objects->DeliverQuit();
    _scenes->DestroyAll();
    _objects->DestroyPending();
    // Coroutine frames go before the scenes and objects, so the destructors of their locals run
    // while both still exist.
    _routines.reset();
    _scenes.reset();
    _objects.reset();
    current = nullptr;
}

Runtime* Runtime::Current() { return current; }

void Runtime::SetMode(TimingMode mode) {
    _mode = mode;
    // Forgets the old frame start, so the time since then does not come back as one long delta;
    // the next real-time frame takes the nominal interval.
    _haveFrameStart = false;
}

void Runtime::Post(std::function<void()> work) {
    std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(work));
}

Connection Runtime::AddPump(std::function<void()> pump) { return _pumps.Add(std::move(pump)); }

Connection Runtime::AddRenderHook(std::function<void()> render) { return _renderHooks.Add(std::move(render)); }

Connection Runtime::AddFrameEndHook(std::function<void()> hook) { return _frameEndHooks.Add(std::move(hook)); }

void Runtime::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    // Each change is queued, so pausing and resuming between two frames still delivers both
    // notices, in order.
    _pauseNotices.push_back(paused);
}

double Runtime::NextDelta() {
    const double interval = _clock.FrameInterval();
    if (_mode == TimingMode::Virtual) return interval;
    auto now = std::chrono::steady_clock::now();
    if (!_haveFrameStart) {
        _haveFrameStart = true;
        _frameStart = now;
        return interval;
    }
    const auto target = _frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(interval));
    // With an interval of 20 ms, a call 12 ms after the last frame start sleeps about 8 ms, while
    // one 35 ms after it returns 0.035 at once.
    if (now < target) {
        std::this_thread::sleep_until(target);
        now = std::chrono::steady_clock::now();
    }
    const double delta = std::chrono::duration<double>(now - _frameStart).count();
    _frameStart = now;
    return delta;
}

void Runtime::DrainPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_postMutex);
        // Only the swap is done under the lock, so work items can call Post themselves; what they
        // add waits for the next frame.
        work.swap(_posted);
    }
    for (auto& item : work) ObjectRegistry::Guarded(item);
}

void Runtime::DeliverPauseNotices() {
    std::vector<bool> notices;
    notices.swap(_pauseNotices);
    for (bool paused : notices) _objects->DeliverPause(paused);
}

void Runtime::Step() {
    if (_inFrame) throw std::logic_error("Runtime::Step called inside a frame");
    _inFrame = true;
    // A destructor resets the flags, so an exception that leaves a phase does not make every later
    // Step throw.
    struct FrameEnd {
        Runtime& runtime;
        ~FrameEnd() {
            runtime._clock.SetInFixedStep(false);
            runtime._inFrame = false;
        }
    } frameEnd{*this};

    _clock.BeginFrame(NextDelta(), _maxDeltaTime);
    _scenes->ProcessPending();

    _pumps.Run();
    DrainPosted();
    DeliverPauseNotices();

    _objects->RunStarts();
    while (_clock.TakeFixedStep()) {
        _clock.SetInFixedStep(true);
        _objects->RunFixedUpdates();
        _routines->RunFixedStepPhase();
        _clock.SetInFixedStep(false);
    }

    // Runs again because the fixed steps may have created objects, which then start before their
    // first update.
    _objects->RunStarts();
    _objects->RunUpdates();
    _routines->RunFramePhase();
    _objects->RunLateUpdates();

    _renderHooks.Run();
    _routines->RunEndOfFramePhase();
    _objects->DestroyPending();
    _frameEndHooks.Run();
}

void Runtime::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) Step();
}

void Runtime::RunFor(double seconds) {
    // Same margin as the timed waits, so RunFor(1) at 60 fps is exactly 60 frames.
    const double end = _clock.RealtimeSinceStartup() + seconds;
    while (_clock.RealtimeSinceStartup() + 1e-6 < end) Step();
}

bool Runtime::RunUntil(const std::function<bool()>& done, std::int64_t maxFrames) {
    for (std::int64_t i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    // A last test after the final frame, so maxFrames of 0 still asks once.
    return done();
}

void Runtime::Run() {
    while (!_quit) Step();
}

}  // namespace Engine
