/*
 * Subscribes to the state's events on construction and keeps a copy of the first match, which
 * KeepWaiting() then reports.
 */
#include "platform/skeleton/WaitForAnimationEvent.h"

namespace Skeleton {

WaitForAnimationEvent::WaitForAnimationEvent(AnimationState& state, std::string eventName)
    : _eventName(std::move(eventName)) {
    Listen(state);
}

WaitForAnimationEvent::WaitForAnimationEvent(AnimationState& state, const EventData& event) : _target(&event) {
    Listen(state);
}

void WaitForAnimationEvent::Listen(AnimationState& state) {
    _subscription = state.EventRaised.Add([this](const AnimationEvent& event) {
        if (_fired || event.Data == nullptr) return;
        // A definition matches by address, so an equally named one elsewhere does not count;
        // without a definition the name decides.
        const bool matches = _target != nullptr ? event.Data == _target : event.Data->Name == _eventName;
        if (!matches) return;
        _fired = true;
        _event = event;
        _subscription.Disconnect();
    });
}

}  // namespace Skeleton
