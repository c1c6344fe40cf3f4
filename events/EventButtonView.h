#pragma once
// A live event's lobby button as the lobby's right column of buttons reads it: whether its inner button
// is shown, and a notice after every state update. The event buttons themselves come with the live
// events; nothing derives from it yet.
#include "core/Views/View.h"
#include "platform/engine/Event.h"

namespace Tidewell::Events {

class EventButtonView : public View {
public:
    // Raised after every update of the button's state.
    Engine::Event<> UpdateStateEvent;

    // Its inner button object is active: the event runs.
    virtual bool Active() const = 0;
};

}  // namespace Tidewell::Events
