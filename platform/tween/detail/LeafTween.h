#pragma once
// Inside the tween layer: a tween of one value (not a sequence). It maps its position to the loop
// and the eased fraction within it, and leaves the value to Apply.
#include "platform/tween/detail/TweenBase.h"

#include <cstdint>

namespace Tween::detail {

class LeafTween : public TweenBase {
public:
    LeafTween() : TweenBase(DefaultEase) {}

    // "From": the given value becomes the start and applies at once, the current value the end.
    // Only value tweens have one; for the others these are programming errors.
    virtual void MakeFrom(bool relative);
    virtual void MakeRelative(bool relative);

protected:
    bool Render(bool forward, bool silent) final;
    // eased: the eased fraction of the loop; loop: how many whole changes to add (Incremental loops).
    virtual void Apply(double eased, std::int64_t loop) = 0;
};

}  // namespace Tween::detail
