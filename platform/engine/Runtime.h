#pragma once
// The frame loop: one per program, or per test. It owns the clocks, the scenes, the live objects and
// the routines, a queue of work posted from other threads, and the platform layers' per-frame hooks.
// A frame, in this order:
//   clocks advance → scene loads/unloads asked since the last frame → input: pumps, posted work,
//   pause/resume notices → Start of new components → fixed steps (0.02 s of scaled time each:
//   FixedUpdate, then the routines waiting for a fixed step) → Start of new components → Update →
//   routines → LateUpdate → render hooks → end-of-frame routines → deferred destruction → frame-end hooks.
// Timing: Real paces frames to the target frame rate with sleeps and measures the delta (the scaled
// delta is clamped to MaxDeltaTime); Virtual advances exactly 1/targetFrameRate a frame and never
// sleeps (tests, --frames runs): minutes of game time pass in milliseconds, the same every run.
#include "platform/engine/CallbackList.h"
#include "platform/engine/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

class ObjectRegistry;
class RoutineScheduler;
class SceneManager;

enum class TimingMode { Real, Virtual };

class Runtime {
public:
    // Becomes the current runtime; a second one alongside is a programming error.
    explicit Runtime(TimingMode mode = TimingMode::Virtual);
    // Shuts down: OnApplicationQuit, every node destroyed (OnDisable, OnDestroy), every routine
    // destroyed, posted work dropped.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    TimingMode Mode() const { return _mode; }
    void SetMode(TimingMode mode);
    double MaxDeltaTime() const { return _maxDeltaTime; }
    void SetMaxDeltaTime(double seconds) { _maxDeltaTime = seconds; }

    Clock& GetClock() { return _clock; }
    const Clock& GetClock() const { return _clock; }
    SceneManager& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return *_routines; }
    ObjectRegistry& Objects() { return *_objects; }

    // Just a setting for the input layer for now.
    bool MultiTouchEnabled() const { return _multiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }

    // Runs work on the main thread in the next frame's input phase. Callable from any thread while
    // the runtime lives; work posted during the drain runs a frame later.
    void Post(std::function<void()> work);
    // Called every frame in the input phase, in the order added (the net client's Pump goes here).
    Connection AddPump(std::function<void()> pump);
    // Called every frame in the render phase, after LateUpdate and before the end-of-frame point.
    Connection AddRenderHook(std::function<void()> render);
    // Called last in every frame, after deferred destruction: what the frame changed is final (the
    // preference store writes here).
    Connection AddFrameEndHook(std::function<void()> hook);

    // Application pause/resume: each change reaches the enabled components as
    // OnApplicationPause(true/false) in the next frame's input phase. Frames keep running.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    // Runs one frame; calling it from inside a frame is a programming error.
    void Step();
    void RunFrames(std::int64_t count);
    // Runs frames until this many seconds of the unscaled clock have passed (virtual seconds in
    // virtual mode), whatever the time scale.
    void RunFor(double seconds);
    // Runs frames until done() holds (checked before each frame) or maxFrames ran; returns done().
    bool RunUntil(const std::function<bool()>& done, std::int64_t maxFrames);
    // Runs frames until Quit().
    void Run();
    void Quit() { _quit = true; }
    bool QuitRequested() const { return _quit; }
    bool InFrame() const { return _inFrame; }

private:
    double NextDelta();
    void DrainPosted();
    void DeliverPauseNotices();

    TimingMode _mode;
    double _maxDeltaTime = 0.1;
    Clock _clock;
    std::unique_ptr<ObjectRegistry> _objects;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneManager> _scenes;
    CallbackList _pumps;
    CallbackList _renderHooks;
    CallbackList _frameEndHooks;
    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
    std::vector<bool> _pauseNotices;
    bool _paused = false;
    bool _multiTouchEnabled = true;
    bool _inFrame = false;
    std::atomic<bool> _quit{false};
    bool _haveFrameStart = false;
    std::chrono::steady_clock::time_point _frameStart;
};

}  // namespace Engine
