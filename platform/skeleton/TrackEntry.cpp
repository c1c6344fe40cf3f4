/*
 * Turns an entry's running track time into the time shown within its animation, after every
 * settable number has been forced to a usable one.
 */
#include "platform/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace Skeleton {

namespace {

// NaN and infinities become 0 too, so the time arithmetic below meets only finite values.
float NonNegative(float value) { return std::isfinite(value) && value > 0 ? value : 0.0f; }

}  // namespace

// Members initialise in declaration order: _placeholder is filled before _animation falls back on
// it, and _animation is set before its Duration is read. One of the two animations must be
// non-null.
TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation* animation,
                       std::unique_ptr<Animation> placeholder, int track, bool loop, float mixDuration)
    : _data(std::move(data)), _placeholder(std::move(placeholder)),
      _animation(animation != nullptr ? animation : _placeholder.get()), _track(track), _loop(loop),
      _mixDuration(NonNegative(mixDuration)), _animationEnd(_animation->Duration) {}

void TrackEntry::SetTimeScale(float scale) { _timeScale = NonNegative(scale); }
void TrackEntry::SetTrackTime(float time) { _trackTime = NonNegative(time); }
void TrackEntry::SetDelay(float delay) { _delay = NonNegative(delay); }
void TrackEntry::SetMixDuration(float duration) { _mixDuration = NonNegative(duration); }
void TrackEntry::SetAnimationStart(float time) { _animationStart = NonNegative(time); }
void TrackEntry::SetAnimationEnd(float time) { _animationEnd = NonNegative(time); }

double TrackEntry::Length() const { return std::max(0.0, static_cast<double>(_animationEnd) - _animationStart); }

// With start 1, end 3 and track time 5, the length is 2: a loop shows 1 + fmod(5, 2) = 2, a single
// play 1 + min(5, 2) = 3.
float TrackEntry::AnimationTime() const {
    const double length = Length();
    if (length <= 0) return _animationStart;
    const double into = _loop ? std::fmod(_trackTime, length) : std::min(_trackTime, length);
    return static_cast<float>(_animationStart + into);
}

}  // namespace Skeleton
