#pragma once
// The cascading-award live event as the lobby reads it: the resource its levels collect (2 red boats,
// 3 yellow boats, 100 gulls). The event itself comes with the live events; nothing implements it yet.
#include "events/BaseGameEvent.h"

namespace Tidewell::Events {

class CascadingAwardEvent : public BaseGameEvent {
public:
    virtual int Resource() const = 0;
};

}  // namespace Tidewell::Events
