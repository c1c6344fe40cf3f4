#pragma once
// Inside the tween layer: the state every tween and sequence shares, and the move along the timeline
// that both use. Game code works with Handle, Sequence and the creation functions instead.
//
// A tween's position runs from 0 to duration × loops (its delay is waited apart, before it). MoveTo
// goes from the current position to another in one direction and fires, unless silent: OnStart when
// it leaves its start forwards or its end backwards, the values (Render), OnUpdate, then OnComplete
// on reaching the end forwards or OnRewind on reaching the start backwards. A callback may kill,
// complete or restart the tween: the move then stops where it is (MoveTo returns false).
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Options.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>

namespace Tween::detail {

class SequenceTween;

inline constexpr std::uint32_t NoSlot = std::numeric_limits<std::uint32_t>::max();

class TweenBase {
public:
    explicit TweenBase(Ease initialEase) : ease(initialEase) {}
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    // Settings
    double duration = 0;  // one loop
    int loops = 1;        // -1: for ever
    LoopType loopType = LoopType::Restart;
    double delay = 0;
    double timeScale = 1;
    Clock clock = Clock::Scaled;
    Ease ease;
    bool autoKill = true;
    std::shared_ptr<Engine::detail::Life> target;  // null: no target
    std::function<void(Direction)> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onRewind;
    std::function<void()> onKill;

    // State
    SequenceTween* parent = nullptr;
    std::uint32_t slot = NoSlot;  // in the manager; a sequence's callback steps have none
    double position = 0;
    double delayElapsed = 0;
    bool endReached = false;
    bool playing = true;
    bool backwards = false;
    bool moved = false;  // has moved at least once: it can no longer join a sequence or become a "from"
    bool killed = false;
    std::uint32_t moveVersion = 0;     // bumped by Kill, Complete, Restart and Rewind: a move in progress stops
    std::uint32_t controlVersion = 0;  // bumped by every control call

    bool TargetAlive() const { return !target || target->alive; }
    bool Infinite() const { return loops < 0 && duration > 0; }
    double FullDuration() const;
    // Its length on a parent's timeline.
    double Span() const { return delay + FullDuration(); }
    bool AtStart() const { return position == 0 && !endReached; }
    // The loop a position falls in and the time within it (a loop's end counts as the next one's
    // start, except at the very end).
    void LoopAt(double at, std::int64_t& loop, double& local) const;
    // Elapsed fraction of the current loop, 0..1.
    float LoopFraction() const;

    bool MoveTo(double to, bool forward, bool silent);

    virtual bool IsSequence() const { return false; }

protected:
    // Before the first move: captures start values.
    virtual void Prepare() {}
    // Applies the state at the new position (already stored); false when a callback changed the tween.
    virtual bool Render(bool forward, bool silent) = 0;
};

void LogCallbackFailure(const std::exception* failure);

// Calls a user callback; an exception leaving it is logged and the tween goes on.
template <class F, class... Args>
void Invoke(const F& callback, Args&&... args) {
    try {
        callback(std::forward<Args>(args)...);
    } catch (const std::exception& failure) {
        LogCallbackFailure(&failure);
    } catch (...) {
        LogCallbackFailure(nullptr);
    }
}

}  // namespace Tween::detail
