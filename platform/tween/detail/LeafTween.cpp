/*
 * Turns a tween's position into an eased fraction for Apply, and refuses From and SetRelative for
 * tweens that do not override them.
 */
#include "platform/tween/detail/LeafTween.h"

#include <stdexcept>

namespace Tween::detail {

void LeafTween::MakeFrom(bool) { throw std::logic_error("Only a value tween can be a \"from\" tween"); }

void LeafTween::MakeRelative(bool) { throw std::logic_error("Only a value tween can be relative"); }

bool LeafTween::Render(bool, bool) {
    std::int64_t loop = 0;
    double local = 0;
    LoopAt(position, loop, local);
    // A zero duration has no fraction, so the value jumps from start to end once endReached is
    // set.
    double t = duration > 0 ? local / duration : (endReached ? 1.0 : 0.0);
    // In loop 1 a fraction of 0.25 becomes 0.75 before easing, so the ease is retraced backwards.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Apply(Evaluate(ease, t), loopType == LoopType::Incremental ? loop : 0);
    return true;
}

}  // namespace Tween::detail
