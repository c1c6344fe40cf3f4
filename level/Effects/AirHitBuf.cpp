/*
 * Stuns a living enemy, tweens its node along Direction and ends the stun after the move; an enemy
 * already dead goes straight to the end event.
 */
#include "level/Effects/AirHitBuf.h"

#include "level/Battle/BaseEnemy.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"

namespace Tidewell::Game {

Engine::Routine AirHitBuf::Update(BaseEnemy& enemy) {
    const std::shared_ptr<BaseBuf> self = shared_from_this();
    _startTime = static_cast<float>(Engine::Time::TimeSinceStart());
    const Engine::Ref<BaseEnemy> target(enemy);
    if (enemy.IsAlive()) {
        // The stun freezes the body while the tween carries it.
        enemy.Stun();
        Engine::Node& node = enemy.GetNode();
        Tween::Move(node, node.WorldPosition() + Direction, Duration).SetEase(Tween::Ease::InOutSine);
        // Waits 0.1 s longer than the tween: a Duration of 0.5 gives 0.6 s.
        co_await Engine::WaitSeconds{static_cast<double>(Duration) + 0.1};
        // The enemy may have been destroyed during the wait.
        if (target) target->EndStun();
    }
    OnBufEnd.Raise();
}

}  // namespace Tidewell::Game
