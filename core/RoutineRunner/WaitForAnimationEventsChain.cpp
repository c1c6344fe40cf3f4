/*
 * Counts matching animation events in a handler and lets KeepWaiting spend them one at a time. The
 * constructors and both NowWaitFor overloads set the target first and then call Listen, which
 * subscribes with the count at zero.
 */
#include "core/RoutineRunner/WaitForAnimationEventsChain.h"

namespace Tidewell::RoutineRunner {

WaitForAnimationEventsChain::WaitForAnimationEventsChain(Skeleton::AnimationState& state,
                                                         const Skeleton::EventData& targetEvent)
    : _targetEvent(&targetEvent) {
    Listen(state);
}
WaitForAnimationEventsChain::WaitForAnimationEventsChain(Skeleton::AnimationState& state, std::string eventName)
    : _eventName(std::move(eventName)) {
    Listen(state);
}
// Asking has a side effect: each false answer uses up one event. With a count of 2, two calls
// return false and the third returns true.
bool WaitForAnimationEventsChain::KeepWaiting() {
    if (_wasFiredCounter < 1) return true;
    --_wasFiredCounter;
    return false;
}
WaitForAnimationEventsChain& WaitForAnimationEventsChain::NowWaitFor(Skeleton::AnimationState& state,
                                                                     const Skeleton::EventData& targetEvent) {
    _targetEvent = &targetEvent;
    _eventName.clear();
    Listen(state);
    return *this;
}
WaitForAnimationEventsChain& WaitForAnimationEventsChain::NowWaitFor(Skeleton::AnimationState& state,
                                                                     std::string eventName) {
    // Has to be null, or the handler would go on matching by definition and ignore the name.
    _targetEvent = nullptr;
    _eventName = std::move(eventName);
    Listen(state);
    return *this;
}
void WaitForAnimationEventsChain::Listen(Skeleton::AnimationState& state) {
    _wasFiredCounter = 0;
    _subscription = state.EventRaised.Add([this](const Skeleton::AnimationEvent& event) {
        if (event.Data == nullptr) return;
        const bool matches = _targetEvent != nullptr ? event.Data == _targetEvent : event.Data->Name == _eventName;
        if (matches) ++_wasFiredCounter;
    });
}

}  // namespace Tidewell::RoutineRunner
