/*
 * Saves and restores the started flag beside the base state; both methods run the base first and
 * must share the key.
 */
#include "events/Kinds/UnlimitedMadnessEvent.h"

namespace Tidewell::Events {

void UnlimitedMadnessEvent::ToDictionary(EventStateDictionary& data) const {
    BaseGameEvent::ToDictionary(data);
    EventState::Add(data, "Runned", _runned);
}

void UnlimitedMadnessEvent::FromDictionary(const EventStateDictionary& data) {
    BaseGameEvent::FromDictionary(data);
    _runned = EventState::ReadFlag(data, "Runned").value_or(false);
}

}  // namespace Tidewell::Events
