#pragma once
// The live events as the rest of the game reaches them: the active event of a class, every active or known
// event, the checks that start and end events, storing an event's state, and a notice of every activation and
// deactivation. EventsManager implements it in the project container; a stand-in in a test overrides the two
// lookups it needs and keeps the defaults (no events) for the rest.
#include <chrono>
#include <memory>
#include <typeinfo>
#include <vector>

#include "events/BaseGameEvent.h"
#include "events/IGameEvent.h"
#include "platform/engine/Event.h"

namespace Tidewell::Events {

class IEventsManager {
public:
    virtual ~IEventsManager() = default;

    // Raised for every activation and deactivation, after the event's flags changed and its state was stored.
    Engine::Event<const std::shared_ptr<IGameEvent>&> EventStateChanged;

    // The active event of exactly class E (a derived class does not match), or null.
    template <class E>
    E* GetEvent() {
        return dynamic_cast<E*>(FindActive(typeid(E)));
    }
    // The active event of exactly that class, or null.
    BaseGameEvent* GetEvent(const std::type_info& eventType) { return FindActive(eventType); }

    // Snapshots: the active events in activation order, every event in manifest order.
    virtual std::vector<std::shared_ptr<IGameEvent>> GetAllActualEvents() const { return {}; }
    virtual std::vector<std::shared_ptr<IGameEvent>> GetAllEvents() const { return {}; }
    // Starts loading the manifest and the stored states; returns at once.
    virtual void Initialize() {}
    // One full check: ends what must end, then starts what may start.
    virtual void ActualizeEvents() {}
    // Ends the event at a full check made now, and reports its finish.
    virtual void FinishEvent(IGameEvent& gameEvent) { (void)gameEvent; }
    // Stores the event's state; nobody waits for it.
    virtual void SaveEvent(BaseGameEvent& gameEvent) = 0;
    void SaveEvent(IGameEvent& gameEvent) {
        if (auto* known = dynamic_cast<BaseGameEvent*>(&gameEvent)) SaveEvent(*known);
    }
    // FinishTime minus now, never below zero.
    virtual std::chrono::seconds GetEventTimeRemaining(const IGameEvent& gameEvent) const {
        (void)gameEvent;
        return std::chrono::seconds(0);
    }

protected:
    // The active event whose class is exactly `type`, or null.
    virtual BaseGameEvent* FindActive(const std::type_info& type) = 0;
};

}  // namespace Tidewell::Events
