/*
 * Slows a living enemy, waits out Duration and lifts the slowing; a dead enemy gets just the end
 * event.
 */
#include "level/Effects/DecelerationBuf.h"

#include "level/Battle/BaseEnemy.h"

namespace Tidewell::Game {

Engine::Routine DecelerationBuf::Update(BaseEnemy& enemy) {
    const std::shared_ptr<BaseBuf> self = shared_from_this();
    const Engine::Ref<BaseEnemy> target(enemy);
    if (enemy.IsAlive()) {
        enemy.StartDeceleration(Deceleration);
        co_await Engine::WaitSeconds{Duration};
        // Skipped if the enemy was destroyed during the wait.
        if (target) target->StopDeceleration();
    }
    OnBufEnd.Raise();
}

}  // namespace Tidewell::Game
