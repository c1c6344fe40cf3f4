#pragma once
// One animation played on a track of an AnimationState: what SetAnimation and AddAnimation answer.
// Times are seconds; the entry's own clock (its track time) runs at the state's time scale times its
// TimeScale. The animation shows AnimationTime(): within [AnimationStart, AnimationEnd], looping or
// held at the end.
//     auto entry = state.SetAnimation(0, "destroy", false);
//     entry->SetMixDuration(0);       // no cross-fade from what played before
//     entry->SetTrackTime(0.5f);      // start half a second in
//     co_await Skeleton::WaitForAnimationComplete(entry);
// Notices (each also raised by the state, after the entry's own):
//   Start     the entry begins to play (at once for SetAnimation; after its delay, or when the entry
//             before it ends, for a queued one)
//   Complete  it reaches its end: once for a single play, at the end of every cycle for a loop
//   End       it leaves the state: replaced, cleared, followed by the next queued entry, or dropped from
//             the queue; it never plays again
#include "platform/engine/Event.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <optional>
#include <string>

namespace Skeleton {

class TrackEntry {
public:
    // Made by AnimationState (which keeps `placeholder` as the animation for an unknown name).
    TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation* animation,
               std::unique_ptr<Animation> placeholder, int track, bool loop, float mixDuration);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    int TrackIndex() const { return _track; }
    const Animation& GetAnimation() const { return *_animation; }
    const std::string& AnimationName() const { return _animation->Name; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Negative counts as 0 (frozen).
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    // Seconds of the entry's own clock since it started; set it before the first update to start later
    // in the animation (events before that point do not fire).
    float TrackTime() const { return static_cast<float>(_trackTime); }
    void SetTrackTime(float time);
    // A queued entry waits this long (state seconds) after the end of the entry before it; the first
    // entry of an empty track, this long before it starts.
    float Delay() const { return _delay; }
    void SetDelay(float delay);
    // The cross-fade from what played before on the track; 0 switches at once.
    float MixDuration() const { return _mixDuration; }
    void SetMixDuration(float duration);
    float MixTime() const { return _mixTime; }
    // The part of the animation that plays; by default all of it. Setting AnimationEnd to 0 with Loop off
    // ends a running entry at its next update.
    float AnimationStart() const { return _animationStart; }
    void SetAnimationStart(float time);
    float AnimationEnd() const { return _animationEnd; }
    void SetAnimationEnd(float time);
    // The time within the animation that the entry shows now.
    float AnimationTime() const;

    bool IsStarted() const { return _started; }
    bool IsComplete() const { return _completions > 0; }
    int CompletionCount() const { return _completions; }
    bool HasEnded() const { return _ended; }
    // The entry queued after this one, if any.
    TrackEntry* Next() const { return _next.get(); }

    Engine::Event<TrackEntry&> Start;
    Engine::Event<TrackEntry&> Complete;
    Engine::Event<TrackEntry&> End;

private:
    friend class AnimationState;

    double Length() const;

    std::shared_ptr<const SkeletonData> _data;  // keeps the animation and event definitions alive
    std::unique_ptr<Animation> _placeholder;
    const Animation* _animation;
    int _track;
    bool _loop;
    float _timeScale = 1;
    double _trackTime = 0;
    float _delay = 0;
    float _mixDuration;
    float _mixTime = 0;
    float _animationStart = 0;
    float _animationEnd;
    bool _started = false;
    bool _fresh = true;       // no update since it started: its first events include its start time
    bool _heldAtEnd = false;  // a single play that completed and now holds its last pose
    bool _ended = false;
    int _completions = 0;
    double _startTrackTime = 0;
    std::optional<double> _queuedAt;  // the track time of the entry before, when this one was queued
    std::shared_ptr<TrackEntry> _next;
    std::shared_ptr<TrackEntry> _mixingFrom;
};

}  // namespace Skeleton
