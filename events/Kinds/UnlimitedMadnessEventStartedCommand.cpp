/*
 * Grants the player unlimited lives for the time the event has left, then fires the profile save.
 */
#include "events/Kinds/UnlimitedMadnessEventStartedCommand.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "events/Kinds/UnlimitedMadnessEvent.h"

namespace Tidewell::Events {

void UnlimitedMadnessEventStartedCommand::Execute(const std::shared_ptr<IGameEvent>& gameEvent) {
    // A null event also fails the cast and ends here.
    if (dynamic_cast<const UnlimitedMadnessEvent*>(gameEvent.get()) == nullptr) return;
    if (_player.InfinityLivesEndTime >= gameEvent->FinishTime()) return;
    const std::int64_t left = gameEvent->FinishTime() - static_cast<std::int64_t>(_realTime.Now());
    if (left <= 0) return;
    // Capped at the int maximum before the 64-bit seconds are narrowed.
    _player.SetInfinityLivesTime(static_cast<int>(std::min<std::int64_t>(left, std::numeric_limits<int>::max())));
    _savePlayerProfileSignal->Fire();
}

}  // namespace Tidewell::Events
