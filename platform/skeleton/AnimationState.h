#pragma once
// What a skeletal animation reports while it plays: its named events, each with a definition that is
// shared by every firing of that event (compare definitions by identity, or by name).
#include <string>

#include "platform/engine/Event.h"

namespace Skeleton {

struct EventData {
    std::string Name;
};

struct AnimationEvent {
    const EventData* Data = nullptr;
    float Time = 0.0f;
};

class AnimationState {
public:
    // Raised for every animation event the playing tracks pass.
    Engine::Event<const AnimationEvent&> EventRaised;
};

}  // namespace Skeleton
