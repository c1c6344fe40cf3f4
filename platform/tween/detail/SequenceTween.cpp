/*
 * Children and callbacks share one sorted entry list, and Render drives it. Each move passes from
 * Render through PlaceInLoop, which applies yoyo and ease, to MoveTimeline and then Visit, which
 * calls MoveTo on the child. A false result travels back up the same path and ends the move at
 * once. Tweens are held by plain pointer, while callback steps are owned in _callbacks.
 */
#include "platform/tween/detail/SequenceTween.h"

#include <algorithm>

namespace Tween::detail {

namespace {

constexpr int MaxLoopsPerMove = 64;

// A callback as a step of no length: it completes, and so fires, when the timeline reaches it.
class CallbackStep final : public TweenBase {
public:
    explicit CallbackStep(std::function<void()> callback) : TweenBase(Ease::Linear) {
        onComplete = std::move(callback);
    }

protected:
    // Returning true lets MoveTo carry on to onComplete; with no length, any forward move reaches
    // the end.
    bool Render(bool, bool) override { return true; }
};

}  // namespace

void SequenceTween::Add(TweenBase& child, double start) {
    child.parent = this;
    // From here on Visit moves the child, at the times the sequence gives it.
    child.playing = false;
    _children.push_back(&child);
    Place(child, start);
}

void SequenceTween::AddCallback(std::function<void()> callback, double time) {
    auto step = std::make_unique<CallbackStep>(std::move(callback));
    step->parent = this;
    Place(*step, time);
    // Moving the unique_ptr leaves the step at the same address, so the pointer Place stored stays
    // valid.
    _callbacks.push_back(std::move(step));
}

void SequenceTween::AddInterval(double seconds) {
    // The interval counts as the last thing added: 2 seconds on a duration of 3 set the last start
    // to 3 and the duration to 5.
    _lastStart = duration;
    duration += seconds;
}

void SequenceTween::Place(TweenBase& child, double start) {
    const double key = start + child.delay;
    // upper_bound puts an equal key after those already there, which keeps the order of adding.
    const auto at = std::upper_bound(_entries.begin(), _entries.end(), key,
                                     [](double k, const Entry& entry) { return k < entry.start + entry.tween->delay; });
    _entries.insert(at, Entry{&child, start});
    _lastStart = start;
    duration = std::max(duration, start + child.Span());
}

bool SequenceTween::Render(bool forward, bool silent) {
    const std::uint32_t version = moveVersion;
    // PlaceInLoop divides by the duration, so an empty timeline skips it and goes straight to time
    // 0.
    if (duration <= 0) return MoveTimeline(0, forward, silent, version);
    std::int64_t loop = 0;
    double local = 0;
    LoopAt(position, loop, local);
    // Across loop ends: finish the loop being left, then start the next one silently, so every loop
    // passed fires its callbacks. Past MaxLoopsPerMove in one move (a tiny loop and a long frame),
    // the loops between are skipped.
    int crossed = 0;
    if (forward) {
        while (_loop < loop) {
            // With duration 2, a move from 1 to 5 finishes loop 0, starts loop 1, finishes it,
            // starts loop 2 and lands at local 1. Sending a restarting timeline back to 0 clears
            // the children's endReached, without which they would not complete again.
            if (!PlaceInLoop(duration, true, silent, version)) return false;
            _loop = ++crossed < MaxLoopsPerMove ? _loop + 1 : loop;
            if (!PlaceInLoop(0, true, true, version)) return false;
        }
    } else {
        while (_loop > loop) {
            if (!PlaceInLoop(0, false, silent, version)) return false;
            _loop = ++crossed < MaxLoopsPerMove ? _loop - 1 : loop;
            if (!PlaceInLoop(duration, false, true, version)) return false;
        }
    }
    return PlaceInLoop(local, forward, silent, version);
}

bool SequenceTween::PlaceInLoop(double local, bool forward, bool silent, std::uint32_t version) {
    // Odd loops run reversed under yoyo: with duration 4 and a linear ease, local 1 in loop 1
    // becomes timeline time 3.
    const bool reversed = loopType == LoopType::Yoyo && _loop % 2 == 1;
    const double t = (reversed ? duration - local : local) / duration;
    // An ease that overshoots is held at the timeline's ends.
    const double time = std::clamp(Evaluate(ease, t), 0.0, 1.0) * duration;
    return MoveTimeline(time, forward, silent, version);
}

bool SequenceTween::MoveTimeline(double time, bool forward, bool silent, std::uint32_t version) {
    // Children follow the timeline's own direction, which is opposite to the move's in a reversed
    // loop. Only when the time is unchanged does the move's direction decide.
    const bool ahead = time > _time ? true : (time < _time ? false : forward);
    _time = time;
    if (ahead) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (!Visit(_entries[i], time, true, silent, version)) return false;
        }
    } else {
        for (std::size_t i = _entries.size(); i-- > 0;) {
            if (!Visit(_entries[i], time, false, silent, version)) return false;
        }
    }
    return true;
}

bool SequenceTween::Visit(const Entry& entry, double time, bool forward, bool silent, std::uint32_t version) {
    TweenBase& child = *entry.tween;
    const double local = time - entry.start - child.delay;
    if (forward && local < 0) return true;                                // not reached yet
    // Without this, going back from 5 to 3 would reset a callback at 2, and it would fire again on
    // the way forwards.
    if (!forward && child.FullDuration() <= 0 && local > 0) return true;  // a step still behind us
    child.MoveTo(local, forward, silent);
    // The child's own result is ignored: a change to the child does not stop the sequence, only a
    // change to the sequence itself does.
    return !killed && moveVersion == version;
}

}  // namespace Tween::detail
