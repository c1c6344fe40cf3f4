#pragma once
// Plays animations of one skeleton data set on numbered tracks (0, 1, ...; a higher track poses over a
// lower one) and poses rigs with them.
//     Skeleton::AnimationState state(data);
//     state.SetAnimation(0, "spawn", false);          // replaces what plays on track 0
//     state.AddAnimation(0, "idle", true, 0.5f);      // after "spawn" ends, plus half a second
//     state.Update(deltaSeconds);                     // advances, raises notices
//     state.Apply(rig);                               // poses the rig (Apply right after Set to show
//                                                     // the new animation in the same frame)
// Queueing: AddAnimation puts the entry after the last one queued on the track; it starts `delay`
// seconds after that entry's end (a single play: its end; a loop: the end of the cycle that is running
// when it is queued). On an empty track it starts after `delay`. Negative delays count as 0.
// Cross-fade: a new entry fades in over its MixDuration (the data's DefaultMix unless changed) from the
// pose of the one it replaced; 0 switches at once.
// Events: every event an entry passes is raised once, in time order, however large the step (a loop
// passes its events once per cycle, at most 1000 cycles a step); an event exactly at a cycle's end
// fires at that end and not again at the next start. Events before an entry's start time do not fire.
// Notices are raised after the state has settled: handlers may set, add or clear animations.
// An unknown animation name is logged and plays as an empty animation (length 0) of that name, so that
// what waits on it goes on. Main thread only.
#include "platform/engine/Event.h"
#include "platform/skeleton/AnimationEvent.h"
#include "platform/skeleton/EventData.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Skeleton {

class Rig;

class AnimationState {
public:
    // Track numbers above this (or below 0) are programming errors.
    static constexpr int MaxTrack = 63;
    static constexpr int MaxCyclesPerStep = 1000;

    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Clears every track (End notices) and plays animations of `data` from now on. Listeners stay.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return _data.get(); }

    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();

    // The entry playing (or waiting for its delay) on a track; null when the track is empty.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // "" when the track is empty.
    const std::string& CurrentAnimationName(int track = 0) const;
    // The duration of an animation of the data; an unknown name is logged and gives 0.
    float AnimationDuration(std::string_view name) const;

    // Multiplies every step; negative counts as 0.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // Advances every track by `delta` seconds (times TimeScale) and then raises the notices.
    void Update(float delta);
    // Poses the rig from the current entries; false when nothing was applied (no entry, or a rig of
    // other data, which is logged).
    bool Apply(Rig& rig);

    // Raised for every animation event the playing tracks pass.
    Engine::Event<const AnimationEvent&> EventRaised;
    Engine::Event<TrackEntry&> Start;
    Engine::Event<TrackEntry&> Complete;
    Engine::Event<TrackEntry&> End;

private:
    enum class NoticeKind { Start, Event, Complete, End };
    struct Notice {
        NoticeKind kind;
        std::shared_ptr<TrackEntry> entry;
        const AnimationEvent* event = nullptr;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry>& TrackSlot(int track);
    void BeginEntry(const std::shared_ptr<TrackEntry>& entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void DropQueue(const std::shared_ptr<TrackEntry>& entry);
    void ClearTrackQuietly(std::size_t track);
    void AdvanceTrack(std::size_t track, double seconds);
    void AdvanceEntry(const std::shared_ptr<TrackEntry>& entry, double delta);
    void Queue(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry, const AnimationEvent* event = nullptr);
    void Drain();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    float _timeScale = 1;
    std::deque<Notice> _notices;
    bool _draining = false;
    bool _updating = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Skeleton
