#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween.
//     Tween::Sequence merge = Tween::NewSequence();
//     merge.Insert(0, Tween::MoveLocal(chip, target, 0.48).SetEase(Tween::Ease::InBack))
//          .Insert(0.16, Tween::Scale(chip, 0.9f, 0.22))
//          .AppendCallback([&] { Done(); });
//     merge.SetTimeScale(1.75);
// - Append: after everything placed so far. Join: at the start of the item placed last (it runs with
//   the previous one). Insert: at an absolute time (a negative time counts as 0). A tween's delay and
//   loops are part of its length here; infinite loops are refused (a programming error).
// - AppendInterval: empty time at the end. AppendCallback / InsertCallback: called when the timeline
//   reaches that time playing forwards (not when passing it backwards).
// - SetEase on the sequence eases its whole timeline (Linear unless set); loops, delay, time scale,
//   clock, auto-kill and the controls work as for a tween (Incremental loops count as Restart). Every
//   loop a step passes fires its callbacks (up to 64 loops in one step; beyond, the middle ones are
//   skipped).
// A tween placed in a sequence belongs to it from then on (see Handle.h); a sequence may be placed
// in another. Adding to a sequence that already started, or that sits in another, adding a tween that
// already started or sits in a sequence, and adding a sequence to itself are programming errors.
// Adding a tween that is no longer alive does nothing (logged).
#include "platform/tween/Handle.h"

#include <functional>

namespace Tween {

class Sequence : public Handle {
public:
    // Names nothing.
    Sequence() = default;

    Sequence& Append(const Handle& tween);
    Sequence& Join(const Handle& tween);
    Sequence& Insert(double time, const Handle& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double time, std::function<void()> callback);

private:
    friend Sequence NewSequence();
    explicit Sequence(const Handle& handle) : Handle(handle) {}

    enum class At { End, LastStart, Time };
    void Place(const Handle& tween, At at, double time);
};

// An empty sequence, playing (it completes at its first step unless something is added first).
Sequence NewSequence();

}  // namespace Tween
