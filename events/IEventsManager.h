#pragma once
// What commerce asks of the live events: the active event of a kind, and storing an event's state.
// Nothing implements it until the events manager exists; its users take it as optional and, without it,
// see no active event.
#include "events/BaseGameEvent.h"

namespace Tidewell::Events {

class IEventsManager {
public:
    virtual ~IEventsManager() = default;

    // The active event of class E, or null.
    template <class E>
    E* GetEvent() {
        return dynamic_cast<E*>(FindActive(typeid(E)));
    }
    virtual void SaveEvent(BaseGameEvent& gameEvent) = 0;

protected:
    // The active event whose class is `type`, or null.
    virtual BaseGameEvent* FindActive(const std::type_info& type) = 0;
};

}  // namespace Tidewell::Events
