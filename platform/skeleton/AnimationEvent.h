#pragma once
// One animation event: its definition, the time within its animation, and its payload (the
// definition's defaults unless the animation's key gave other values).
#include "platform/skeleton/EventData.h"

#include <string>

namespace Skeleton {

struct AnimationEvent {
    const EventData* Data = nullptr;
    float Time = 0.0f;
    int Int = 0;
    float Float = 0;
    std::string String;
};

}  // namespace Skeleton
