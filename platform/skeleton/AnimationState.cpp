/*
 * Plays named animations on numbered tracks and poses a rig from them. A track holds a current
 * entry, the queue linked behind it and at most one entry that it fades from. Update moves the
 * clocks and switches to queued entries; Apply then turns those clocks into a pose, lower tracks
 * first. Notices are queued along the way and raised by Drain once the tracks are settled, so that
 * handlers may call back into the state. Public methods that queue notices therefore drain at the
 * end.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/engine/Log.h"
#include "platform/skeleton/Rig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Skeleton {

namespace {

// Frames of 1/60 s add up to a little less or more than a whole second: times this close to a cycle's
// end count as reaching it.
constexpr double Tolerance = 1e-6;

// Gives a lasting string to refer to when a track is empty; a reference to a temporary would
// dangle.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// With length 2, 3.9999999 becomes 4 while 3.99 stays. The length must be above zero, as it
// divides.
double SnapToCycle(double time, double length) {
    const double cycles = std::round(time / length);
    return std::abs(time - cycles * length) < Tolerance ? cycles * length : time;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

// A running Drain shares the flag and stops touching members once it is false.
AnimationState::~AnimationState() {
    *_alive = false;
    // Entries outlive the state in waits and handlers: mark them ended, without notices.
    for (auto& current : _tracks) {
        for (auto entry = current; entry; entry = entry->_next) entry->_ended = true;
        if (current && current->_mixingFrom) current->_mixingFrom->_ended = true;
    }
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    for (std::size_t track = 0; track < _tracks.size(); ++track) ClearTrackQuietly(track);
    _tracks.clear();
    _data = std::move(data);
    // Handlers of the End notices find the tracks gone and the new data in place.
    Drain();
}

// Negative, infinite and NaN scales become 0, which stops the clocks and the fades.
void AnimationState::SetTimeScale(float scale) { _timeScale = std::isfinite(scale) && scale > 0 ? scale : 0.0f; }

std::shared_ptr<TrackEntry>& AnimationState::TrackSlot(int track) {
    if (track < 0 || track > MaxTrack) throw std::out_of_range("Animation track " + std::to_string(track));
    const auto index = static_cast<std::size_t>(track);
    // Slots in between stay null. Growing the list invalidates references from earlier calls, so
    // callers finish with theirs before Drain lets handlers add tracks.
    if (index >= _tracks.size()) _tracks.resize(index + 1);
    return _tracks[index];
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view name, bool loop) {
    const Animation* animation = _data ? _data->FindAnimation(name) : nullptr;
    std::unique_ptr<Animation> placeholder;
    // An unknown name still yields an entry, with a keyless animation of no duration, so callers
    // need no null check.
    if (animation == nullptr) {
        Engine::Log::Error("Skeleton {0} has no animation \"{1}\"", _data ? _data->Name : std::string("(none)"), name);
        placeholder = std::make_unique<Animation>();
        placeholder->Name = std::string(name);
    }
    const float mix = _data ? _data->DefaultMix : 0.0f;
    return std::make_shared<TrackEntry>(_data, animation, std::move(placeholder), track, loop, mix);
}

void AnimationState::BeginEntry(const std::shared_ptr<TrackEntry>& entry) {
    entry->_started = true;
    // Makes the first AdvanceEntry include events at the very start.
    entry->_fresh = true;
    entry->_delay = 0;
    entry->_startTrackTime = entry->_trackTime;
    Queue(NoticeKind::Start, entry);
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    // Keeps End to one notice per entry.
    if (entry->_ended) return;
    entry->_ended = true;
    Queue(NoticeKind::End, entry);
}

// Ends the entries behind this one, front to back. Those that never started get an End without a
// Start.
void AnimationState::DropQueue(const std::shared_ptr<TrackEntry>& entry) {
    auto next = std::move(entry->_next);
    while (next) {
        EndEntry(next);
        next = std::move(next->_next);
    }
}

// Queues the End notices but raises none. Callers drain after their loop, so no handler changes
// the track list under it.
void AnimationState::ClearTrackQuietly(std::size_t track) {
    auto current = std::move(_tracks[track]);
    if (!current) return;
    DropQueue(current);
    EndEntry(current);
    current->_mixingFrom.reset();
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    auto& slot = TrackSlot(track);
    auto entry = MakeEntry(track, name, loop);
    if (auto current = std::move(slot)) {
        DropQueue(current);
        EndEntry(current);
        // Cross-fade from what was showing; whether it fades or cuts is decided by the new entry's
        // MixDuration when it is applied, so the caller may still change it.
        if (current->_started) entry->_mixingFrom = current;
        // A fade has one source: interrupting a fade drops the older animation and starts from the
        // interrupted entry alone.
        current->_mixingFrom.reset();
    }
    slot = entry;
    BeginEntry(entry);
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto& slot = TrackSlot(track);
    auto entry = MakeEntry(track, name, loop);
    entry->SetDelay(delay);
    if (!slot) {
        slot = entry;
        // With a delay, the entry is current but not started: Update counts the delay down and
        // Apply skips it.
        if (entry->_delay <= 0) BeginEntry(entry);
        Drain();
        return entry;
    }
    TrackEntry* last = slot.get();
    while (last->_next) last = last->_next.get();
    // Behind a playing entry, the moment of queueing decides which cycle is the last. Otherwise
    // _queuedAt stays unset and AdvanceTrack uses the time at which the entry before it started.
    if (last == slot.get() && last->_started) entry->_queuedAt = last->_trackTime;
    last->_next = entry;
    return entry;
}

// A track in range that was never used is no error. The rig keeps its last pose, as nothing here
// touches it.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || track > MaxTrack) throw std::out_of_range("Animation track " + std::to_string(track));
    if (static_cast<std::size_t>(track) < _tracks.size()) ClearTrackQuietly(static_cast<std::size_t>(track));
    Drain();
}

void AnimationState::ClearTracks() {
    for (std::size_t track = 0; track < _tracks.size(); ++track) ClearTrackQuietly(track);
    Drain();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    // Gives null for a track out of range, where the methods that change tracks throw.
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<std::size_t>(track)];
}

const std::string& AnimationState::CurrentAnimationName(int track) const {
    auto current = GetCurrent(track);
    return current ? current->AnimationName() : Empty();
}

float AnimationState::AnimationDuration(std::string_view name) const {
    const Animation* animation = _data ? _data->FindAnimation(name) : nullptr;
    if (animation == nullptr) {
        Engine::Log::Error("Skeleton {0} has no animation \"{1}\"", _data ? _data->Name : std::string("(none)"), name);
        return 0;
    }
    return animation->Duration;
}

void AnimationState::Update(float delta) {
    if (_updating) throw std::logic_error("AnimationState::Update called while it updates");
    _updating = true;
    // A bad delta counts as 0, but the tracks are still walked, so an entry just started raises
    // its first events.
    const double seconds = std::isfinite(delta) && delta > 0 ? static_cast<double>(delta) * _timeScale : 0.0;
    for (std::size_t track = 0; track < _tracks.size(); ++track) {
        const auto& current = _tracks[track];
        if (!current) continue;
        if (current->_started && current->_mixingFrom) {
            TrackEntry& from = *current->_mixingFrom;
            // The outgoing animation keeps moving but raises no events, as it bypasses
            // AdvanceEntry. The fade counts the state's seconds, whatever the entry's own time
            // scale.
            from._trackTime += seconds * from._timeScale;
            current->_mixTime += static_cast<float>(seconds);
        }
        AdvanceTrack(track, seconds);
    }
    // Cleared before Drain so that a handler may call Update; the outer Drain raises the notices
    // this adds.
    _updating = false;
    Drain();
}

// Spends the step along the track, passing what a switch leaves over to the next entry, so one
// long step can run through several.
void AnimationState::AdvanceTrack(std::size_t track, double seconds) {
    for (;;) {
        std::shared_ptr<TrackEntry> entry = _tracks[track];
        if (!entry->_started) {
            // With a delay of 0.5 and steps of 0.3, the first step leaves 0.2 and the second
            // starts the entry with 0.1 to play.
            if (seconds < entry->_delay) {
                entry->_delay -= static_cast<float>(seconds);
                return;
            }
            seconds -= entry->_delay;
            BeginEntry(entry);
        }
        const double delta = seconds * entry->_timeScale;
        const std::shared_ptr<TrackEntry> next = entry->_next;
        if (next) {
            // Where, on this entry's clock, the next one takes over.
            const double length = entry->Length();
            const double from = next->_queuedAt.value_or(entry->_startTrackTime);
            double end = 0;
            if (entry->_loop) {
                // A loop of length 2 with the next entry queued at 4.5 ends at (2 + 1) * 2 = 6;
                // queued at exactly 4, also at 6. A one-shot ends at its length, or at the
                // queueing moment if that is later.
                end = length > 0 ? (std::floor(SnapToCycle(from, length) / length) + 1) * length : from;
            } else {
                end = std::max(length, from);
            }
            // Turns the delay from seconds into this entry's clock: 0.5 at time scale 2 is 1. At
            // scale 0 the product would lose the delay, so the switch waits for as long as the
            // clock stands still.
            double switchAt = end + static_cast<double>(next->_delay) * entry->_timeScale;
            if (entry->_timeScale <= 0 && next->_delay > 0) switchAt = std::numeric_limits<double>::infinity();
            if (entry->_trackTime + delta >= switchAt - Tolerance) {
                const double advance = std::max(0.0, switchAt - entry->_trackTime);
                // Brings the old entry exactly to the switch, so that its last events and
                // completion come before its End. At scale 2, with 0.5 seconds to spend, clock 1.8
                // and a switch at 2, the advance of 0.2 uses 0.1 seconds and leaves 0.4.
                AdvanceEntry(entry, advance);
                const double used = entry->_timeScale > 0 ? advance / entry->_timeScale : 0.0;
                seconds = std::max(0.0, seconds - used);
                entry->_next.reset();
                EndEntry(entry);
                next->_mixingFrom = entry;
                entry->_mixingFrom.reset();
                _tracks[track] = next;
                next->_delay = 0;
                BeginEntry(next);
                continue;
            }
        }
        AdvanceEntry(entry, delta);
        return;
    }
}

void AnimationState::AdvanceEntry(const std::shared_ptr<TrackEntry>& entry, double delta) {
    TrackEntry& e = *entry;
    const Animation& animation = *e._animation;
    const double length = e.Length();
    const double start = e._animationStart;
    const double before = e._trackTime;
    double after = before + delta;
    const bool fresh = e._fresh;
    e._fresh = false;
    std::vector<const AnimationEvent*> events;

    auto complete = [&] {
        ++e._completions;
        Queue(NoticeKind::Complete, entry);
    };
    auto collect = [&](double from, double to, bool includeFrom) {
        events.clear();
        // Times come in relative to the cycle; `start` shifts them to the animation's own.
        animation.CollectEvents(static_cast<float>(start + from), static_cast<float>(start + to), includeFrom, events);
        for (const AnimationEvent* event : events) Queue(NoticeKind::Event, entry, event);
    };

    // Without a length there is no cycle to divide by. A loop completes on its first step and on
    // each step that moves, a one-shot once.
    if (length <= 0) {
        if (fresh) collect(0, 0, true);
        if (e._loop) {
            if (fresh || delta > 0) complete();
        } else if (!e._heldAtEnd) {
            e._heldAtEnd = true;
            complete();
        }
        e._trackTime = after;
        return;
    }

    after = SnapToCycle(after, length);
    if (!e._loop) {
        // Clamping both ends collects nothing more once the end is passed.
        const double from = std::min(before, length);
        const double to = std::min(after, length);
        if (fresh || to > from) collect(from, to, fresh);
        if (!e._heldAtEnd && after >= length) {
            e._heldAtEnd = true;
            complete();
        }
        // The clock runs on past the length, so that a queued entry's delay can elapse.
        e._trackTime = after;
        return;
    }

    e._heldAtEnd = false;
    const double snappedBefore = SnapToCycle(before, length);
    // With length 1, a step from 0.9 to 2.3 covers cycles 0 to 2: events after 0.9 up to 1, then 0
    // to 1, then 0 to 0.3, with a completion for each of the first two.
    auto firstCycle = static_cast<long long>(std::floor(snappedBefore / length));
    const auto lastCycle = static_cast<long long>(std::floor(after / length));
    double position = snappedBefore;
    bool includeFrom = fresh;
    // Limits the work of a huge step: cycles left out raise nothing and do not count in
    // _completions.
    if (lastCycle - firstCycle > MaxCyclesPerStep) {
        firstCycle = lastCycle - MaxCyclesPerStep;
        position = static_cast<double>(firstCycle) * length;
        includeFrom = true;
    }
    for (long long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const double cycleStart = static_cast<double>(cycle) * length;
        const double cycleEnd = cycleStart + length;
        const double from = std::max(position, cycleStart);
        const double to = std::min(after, cycleEnd);
        const bool include = cycle == firstCycle ? includeFrom : true;
        // A step that lands exactly on a cycle's end already raises the next cycle's events at 0.
        // The following step starts there with includeFrom false and does not repeat them.
        if (to > from || (include && to >= from)) collect(from - cycleStart, to - cycleStart, include);
        if (to >= cycleEnd) complete();
    }
    e._trackTime = after;
}

bool AnimationState::Apply(Rig& rig) {
    // Compares identity, not names: the timelines index this data's bones and slots.
    if (!_data || &rig.Data() != _data.get()) {
        if (_data)
            Engine::Log::Error("Skeleton {0}: a rig of {1} cannot be posed by its animations", _data->Name,
                               rig.Data().Name);
        return false;
    }
    bool applied = false;
    for (const auto& entry : _tracks) {
        if (!entry || !entry->_started) continue;
        float alpha = 1;
        const Animation& animation = *entry->_animation;
        if (const auto& from = entry->_mixingFrom) {
            if (entry->_mixDuration > 0) alpha = std::min(1.0f, entry->_mixTime / entry->_mixDuration);
            const Animation& previous = *from->_animation;
            // Three steps make a fade start from a known pose. The old animation is written in
            // full, properties that only the new one keys go to setup, and those that only the old
            // one keys move towards setup by alpha. At alpha 0.25 with setup 0, an old rotation of
            // 40 and a new one of 80 give 50; keyed by the old alone 30, by the new alone 20.
            previous.Apply(rig, from->AnimationTime(), 1);
            animation.BlendToSetupPose(rig, &previous, 1);
            previous.BlendToSetupPose(rig, &animation, alpha);
        }
        animation.Apply(rig, entry->AnimationTime(), alpha);
        // A cut has alpha 1 and passes through the fade once, which returns the old animation's
        // own properties to setup.
        if (alpha >= 1) entry->_mixingFrom.reset();
        applied = true;
    }
    return applied;
}

void AnimationState::Queue(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry, const AnimationEvent* event) {
    _notices.push_back({kind, entry, event});
}

void AnimationState::Drain() {
    // A handler that changes tracks gets here again; its notices wait their turn in the outer
    // loop, which keeps them in order.
    if (_draining) return;
    _draining = true;
    const std::shared_ptr<bool> alive = _alive;  // a handler may destroy this state
    while (!_notices.empty()) {
        Notice notice = std::move(_notices.front());
        // Taken off before its handlers run, as they may add more.
        _notices.pop_front();
        TrackEntry& entry = *notice.entry;
        switch (notice.kind) {
            case NoticeKind::Start:
                entry.Start.Raise(entry);
                // The entry is held by the notice, but this state may be gone after the entry's
                // own handlers.
                if (*alive) Start.Raise(entry);
                break;
            case NoticeKind::Event:
                EventRaised.Raise(*notice.event);
                break;
            case NoticeKind::Complete:
                entry.Complete.Raise(entry);
                if (*alive) Complete.Raise(entry);
                break;
            case NoticeKind::End:
                entry.End.Raise(entry);
                if (*alive) End.Raise(entry);
                break;
        }
        // Leaves without resetting _draining, which went with the state.
        if (!*alive) return;
    }
    _draining = false;
}

}  // namespace Skeleton
