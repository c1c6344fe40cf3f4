/*
 * Defines four waits with one pattern: the constructor registers a handler that records what
 * happened, and KeepWaiting reads that record. Three keep a flag and stop listening after the
 * first firing; the animation wait keeps a count and stays connected. The handlers capture this,
 * so a wait must keep its address while connected.
 */
#include "core/RoutineRunner/WaitForAnimationEventsChain.h"
#include "core/RoutineRunner/WaitForEvent.h"
#include "core/RoutineRunner/WaitForOneOfSignals.h"
#include "core/RoutineRunner/WaitForSignal.h"

namespace Tidewell::RoutineRunner {

WaitForSignal::WaitForSignal(Inject::SignalBase& signal) {
    _connection = signal.SubscribeAny([this] {
        _wasFired = true;
        _connection.Disconnect();
    });
}

WaitForOneOfSignals::WaitForOneOfSignals(const std::vector<Inject::SignalBase*>& signals) {
    for (auto* signal : signals)
        _connections.push_back(signal->SubscribeAny([this] {
            _wasFired = true;
            Clear();
        }));
}

// Runs from the handler and can also be called from outside. Called before a signal has fired, it
// leaves the flag false, and the wait then has nothing left to end it.
void WaitForOneOfSignals::Clear() {
    for (auto& connection : _connections) connection.Disconnect();
}

WaitForEvent::WaitForEvent(const Subscriber& subscriber) {
    _subscription = subscriber([this] {
        _wasFired = true;
        _subscription.Disconnect();
    });
}

// Capturing the event by reference is enough here, because the other constructor calls the
// subscriber before it returns.
WaitForEvent::WaitForEvent(Engine::Event<>& event)
    : WaitForEvent([&event](std::function<void()> handler) { return event.Add(std::move(handler)); }) {}

WaitForAnimationEventsChain::WaitForAnimationEventsChain(Skeleton::AnimationState& state,
                                                         const Skeleton::EventData& targetEvent)
    : _targetEvent(&targetEvent) {
    Listen(state);
}

WaitForAnimationEventsChain::WaitForAnimationEventsChain(Skeleton::AnimationState& state, std::string eventName)
    : _eventName(std::move(eventName)) {
    Listen(state);
}

bool WaitForAnimationEventsChain::KeepWaiting() {
    if (_wasFiredCounter < 1) return true;
    --_wasFiredCounter;
    return false;
}

WaitForAnimationEventsChain& WaitForAnimationEventsChain::NowWaitFor(Skeleton::AnimationState& state,
                                                                     const Skeleton::EventData& targetEvent) {
    _targetEvent = &targetEvent;
    // The name is read only while _targetEvent is null, so this drops a stale text and does not
    // change the matching.
    _eventName.clear();
    Listen(state);
    return *this;
}

WaitForAnimationEventsChain& WaitForAnimationEventsChain::NowWaitFor(Skeleton::AnimationState& state,
                                                                     std::string eventName) {
    _targetEvent = nullptr;
    _eventName = std::move(eventName);
    Listen(state);
    return *this;
}

void WaitForAnimationEventsChain::Listen(Skeleton::AnimationState& state) {
    // Events counted for the former target must not release a wait for the new one: 2 unspent
    // events are dropped here.
    _wasFiredCounter = 0;
    _subscription = state.EventRaised.Add([this](const Skeleton::AnimationEvent& event) {
        if (event.Data == nullptr) return;
        // A definition is matched by address and a name by text, so another definition with an
        // equal name counts only when waiting by name.
        const bool matches = _targetEvent != nullptr ? event.Data == _targetEvent : event.Data->Name == _eventName;
        if (matches) ++_wasFiredCounter;
    });
}

}  // namespace Tidewell::RoutineRunner
