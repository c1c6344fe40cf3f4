#pragma once
// The cascading-award live event as the lobby reads it: the resource its levels collect (2 red boats,
// 3 yellow boats, anything else gulls). The kind itself is events/Kinds/CascadingAwardGameEvent.
#include "events/BaseGameEvent.h"

namespace Tidewell::Events {

class CascadingAwardEvent : public BaseGameEvent {
public:
    using BaseGameEvent::BaseGameEvent;
    virtual int Resource() const = 0;
};

}  // namespace Tidewell::Events
