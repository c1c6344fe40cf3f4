/*
 * Each existing cell's lock is compared before and after the time is taken off, and the request
 * goes out only after the whole grid is walked, when every timer is up to date.
 */
#include "board/Turn/UpdateSlotsLockTimersCommand.h"

#include "platform/engine/Time.h"

namespace Tidewell::Game {

void UpdateSlotsLockTimersCommand::Execute() {
    if (!_game.Started) return;
    const auto& field = *_game.Field;
    const auto size = field.Size();
    const auto elapsed = static_cast<float>(Engine::Time::DeltaTime());
    bool released = false;
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const auto& slot = field.Item(x, y);
            if (!slot) continue;
            // Read before the time is taken, so a cell that was already free does not count as
            // released.
            const bool locked = slot->LockedForFall();
            slot->TakeLockingTime(elapsed);
            if (locked && !slot->LockedForFall()) released = true;
        }
    }
    if (released) _requestIteration->Fire();
}

}  // namespace Tidewell::Game
