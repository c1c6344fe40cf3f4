#pragma once
// Names one tween or sequence. A handle never dangles: once its tween was killed (by Kill, by
// finishing with auto-kill on, or with its target) it is inert: settings and controls do nothing,
// IsActive() and the other queries answer false. Copy it freely; keep a copy, not a reference.
//     Tween::Handle fade = Tween::To([&] { return group.Alpha(); }, [&](float a) { group.SetAlpha(a); },
//                                    0.0f, 0.25)
//                              .SetEase(Tween::Ease::InOutCubic)
//                              .SetTarget(group)
//                              .OnComplete([&] { panel.SetActive(false); });
//
// Settings (chainable). A new tween plays at once, forwards, once, with DefaultEase, no delay, time
// scale 1, on the scaled clock, and is killed when it completes.
// - SetLoops(count, type): count -1 loops for ever; 0 counts as 1.
// - SetDelay: waited once before the first forward play (again after Restart or Rewind).
// - SetTimeScale: this tween's speed on its clock (negative is refused, logged).
// - SetAutoKill(false): kept alive at its end, so it can be played backwards or restarted.
// - SetTarget: the tween dies with the target (no callback of it runs once the target is destroyed,
//   OnKill included) and KillTweensOf(target) finds it. The node helpers target their node.
// - SetRelative (value tweens): the end given is an offset from the start.
// - From(relative) (value tweens): the value given becomes the start and applies at once, the current
//   value becomes the end; relative: the start is the current value plus the value given.
// Callbacks (one of each; a later call replaces it):
// - OnStart(direction): it leaves its start playing forwards (after its delay), or its end playing
//   backwards.
// - OnUpdate(fraction): after every step that moved it; fraction elapsed of the current loop, 0..1.
// - OnComplete: it reached its end playing forwards (never, with infinite loops).
// - OnRewind: it reached its start playing backwards, or Rewind() took it back there.
// - OnKill: it was killed, by Kill, KillTweensOf or finishing with auto-kill (not when its target
//   ends, when its sequence is killed, or when the manager goes).
// Controls:
// - Play / Pause: go on in the current direction / stop where it is.
// - PlayForward / PlayBackwards: set the direction and play.
// - Restart: back to the start (values too, no callbacks), delay again, play forwards.
// - Rewind: back to the start, paused; OnRewind if it was elsewhere.
// - Complete: to the end at once, firing what it passes and OnComplete (no effect on infinite loops);
//   then killed if auto-kill is on. Kill(complete = false): killed where it is, without completing.
// Tweens inside a sequence play as their sequence does: controlling them alone does nothing, their
// own clock, time scale and auto-kill don't count, and SetLoops or SetDelay on them is a programming
// error; their callbacks fire as the sequence passes them, and they die with the sequence.
// Everything here is main-thread only, like the engine.
#include "platform/tween/Ease.h"
#include "platform/tween/Options.h"

#include <cstdint>
#include <functional>

namespace Engine {
class Referable;
}

namespace Tween {

namespace detail {
class TweenBase;
}

class TweenManager;

class Handle {
public:
    // Names nothing.
    Handle() = default;

    Handle& SetEase(Ease ease);
    Handle& SetLoops(int count, LoopType type = LoopType::Restart);
    Handle& SetDelay(double seconds);
    Handle& SetTimeScale(double scale);
    Handle& SetClock(Clock clock);
    Handle& SetAutoKill(bool autoKill);
    Handle& SetTarget(const Engine::Referable& target);
    Handle& SetRelative(bool relative = true);
    Handle& From(bool relative = false);

    Handle& OnStart(std::function<void(Direction)> callback);
    Handle& OnUpdate(std::function<void(float)> callback);
    Handle& OnComplete(std::function<void()> callback);
    Handle& OnRewind(std::function<void()> callback);
    Handle& OnKill(std::function<void()> callback);

    void Play() const;
    void Pause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;
    void Rewind() const;
    void Complete() const;
    void Kill(bool complete = false) const;

    // Alive: not killed.
    bool IsActive() const;
    // Alive and moving (a tween inside a sequence: its sequence is).
    bool IsPlaying() const;
    // At its end, reached playing forwards.
    bool IsComplete() const;
    bool IsBackwards() const;
    // One loop, without the delay; 0 for an inert handle.
    double Duration() const;
    float ElapsedFraction() const;

    friend bool operator==(const Handle&, const Handle&) = default;

protected:
    // The live tween named, or null.
    detail::TweenBase* Live() const;

private:
    friend class TweenManager;
    Handle(std::uint32_t slot, std::uint32_t generation, std::uint32_t manager)
        : _slot(slot), _generation(generation), _manager(manager) {}

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
    std::uint32_t _manager = 0;  // 0: names nothing
};

}  // namespace Tween
