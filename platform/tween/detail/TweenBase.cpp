/*
 * Holds the loop arithmetic and MoveTo, the one routine that changes position and endReached here.
 * MoveTo stores the new state first, then calls Render and the callbacks, so both see the tween
 * where it has arrived.
 */
#include "platform/tween/detail/TweenBase.h"

#include <algorithm>
#include <cmath>

namespace Tween::detail {

double TweenBase::FullDuration() const {
    if (duration <= 0) return 0;
    // Infinity leaves the upper clamp in MoveTo without effect and keeps endReached false.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

void TweenBase::LoopAt(double at, std::int64_t& loop, double& local) const {
    if (duration <= 0) {
        loop = 0;
        local = 0;
        return;
    }
    // The very end belongs to the last loop: with duration 2 and 3 loops, 6 gives loop 2, local 2,
    // while 4 gives loop 2, local 0.
    if (!Infinite() && at >= FullDuration()) {
        loop = loops - 1;
        local = duration;
        return;
    }
    loop = static_cast<std::int64_t>(std::floor(at / duration));
    local = std::clamp(at - static_cast<double>(loop) * duration, 0.0, duration);
}

float TweenBase::LoopFraction() const {
    if (duration <= 0) return endReached ? 1.0f : 0.0f;
    std::int64_t loop = 0;
    double local = 0;
    LoopAt(position, loop, local);
    return static_cast<float>(local / duration);
}

bool TweenBase::MoveTo(double to, bool forward, bool silent) {
    if (!TargetAlive()) return true;
    if (forward ? endReached : AtStart()) return true;
    const double full = FullDuration();
    to = std::clamp(to, 0.0, full);
    // A tween without length stays at position 0, so this test would keep it from ever completing.
    if (full > 0 && to == position) return true;

    const std::uint32_t version = moveVersion;
    const auto changed = [&] { return killed || moveVersion != version; };
    // Must be read before position and endReached are overwritten below.
    const bool leaving = forward ? AtStart() : endReached;
    moved = true;
    Prepare();
    if (leaving && !silent && onStart) {
        Invoke(onStart, forward ? Direction::Forward : Direction::Backward);
        if (changed()) return false;
    }

    position = to;
    endReached = forward && to >= full;
    if (!Render(forward, silent) || changed()) return false;
    // A silent move still applies its values; only the callbacks are left out.
    if (silent) return true;

    if (onUpdate) {
        Invoke(onUpdate, LoopFraction());
        if (changed()) return false;
    }
    if (endReached && onComplete) {
        Invoke(onComplete);
        if (changed()) return false;
    }
    if (!forward && position == 0 && onRewind) {
        Invoke(onRewind);
        if (changed()) return false;
    }
    return true;
}

void LogCallbackFailure(const std::exception* failure) {
    // Null stands for a thrown object that is not a std::exception and so has no message.
    if (failure != nullptr) {
        Engine::Log::Error("A tween callback failed: {0}", failure->what());
    } else {
        Engine::Log::Error("A tween callback failed");
    }
}

}  // namespace Tween::detail
