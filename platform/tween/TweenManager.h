#pragma once
// Steps every tween once a frame. One per runtime; the creation functions (Tween::To, the node
// helpers, NewSequence) use the current one and, with none, are programming errors.
//     Engine::Runtime runtime;
//     Tween::TweenManager tweens(runtime);
// It puts a node "TweenManager" with a stepper component into the persistent scene; the stepper's
// Update steps the tweens with the frame's scaled and unscaled deltas, so tweens move in the update
// phase, among the other Updates in the order their components awoke (the manager is made early,
// so before most), and a routine waiting for a tween sees it in the routine phase after.
// Each step: a tween whose target was destroyed is dropped without a callback; a playing tween takes
// its delta (clock × its time scale), waits out what is left of its delay, and moves by the rest.
// A tween created during a step is first stepped by the next one. Callbacks may create, kill or
// complete any tween: a killed tween is only marked (its handle is inert at once) and freed after
// the step, so no list is changed while it is walked. An exception from a callback is logged and
// the step goes on; one from a getter or setter drops that tween (logged).
// Destroying the manager frees its tweens without calling back.
#include "platform/engine/Ref.h"
#include "platform/tween/Handle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Tween {

namespace detail {
class SequenceTween;
class TweenBase;
class TweenStepper;
}  // namespace detail

class TweenManager {
public:
    // Becomes the current manager; a second one alongside is a programming error.
    explicit TweenManager(Engine::Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager* Current();
    // The current manager; a programming error when there is none.
    static TweenManager& Require();

    // One frame of every tween. The stepper calls it; tools that drive tweens themselves may too.
    // Calling it from inside a step is a programming error.
    void Step(double scaledDelta, double unscaledDelta);

    // Kills every tween and sequence (not the tweens inside sequences) whose target is this object,
    // completing them first when asked. Returns how many.
    std::size_t KillTweensOf(const Engine::Referable& target, bool complete = false);

    // Live tweens and sequences, not counting those inside sequences.
    std::size_t ActiveCount() const;

    // For the creation functions: takes a new tween, playing.
    Handle Add(std::unique_ptr<detail::TweenBase> tween);
    // For Handle and Sequence: the live tween a handle names, or null.
    detail::TweenBase* Resolve(const Handle& handle);
    Handle HandleOf(const detail::TweenBase& tween) const;
    // For Sequence: nests a top-level tween.
    void Adopt(detail::SequenceTween& sequence, detail::TweenBase& child, double start);

    // Controls (see Handle.h).
    void Play(detail::TweenBase& tween);
    void Pause(detail::TweenBase& tween);
    void PlayForward(detail::TweenBase& tween);
    void PlayBackwards(detail::TweenBase& tween);
    void Restart(detail::TweenBase& tween);
    void Rewind(detail::TweenBase& tween);
    void Complete(detail::TweenBase& tween);
    void Kill(detail::TweenBase& tween, bool complete);

private:
    struct Slot {
        std::unique_ptr<detail::TweenBase> tween;
        std::uint32_t generation = 1;
    };

    void Advance(detail::TweenBase& tween, double delta);
    // After a move of a top-level tween: stops at an end; kills at the end with auto-kill on.
    void Settle(detail::TweenBase& tween, bool forward);
    void KillNow(detail::TweenBase& tween, bool notify);
    void Sweep();

    std::uint32_t _serial;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<std::uint32_t> _active;  // top-level tweens by slot, in creation order
    std::vector<std::uint32_t> _pendingFree;
    bool _activeDirty = false;
    bool _stepping = false;
    Engine::Ref<detail::TweenStepper> _stepper;
};

// The current manager's KillTweensOf; 0 when there is no manager.
std::size_t KillTweensOf(const Engine::Referable& target, bool complete = false);

}  // namespace Tween
