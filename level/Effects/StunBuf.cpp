#include "level/Effects/StunBuf.h"

#include "level/Battle/BaseEnemy.h"

namespace Tidewell::Game {

Engine::Routine StunBuf::Update(BaseEnemy& enemy) {
    const std::shared_ptr<BaseBuf> self = shared_from_this();
    const Engine::Ref<BaseEnemy> target(enemy);
    if (enemy.IsAlive()) {
        enemy.Stun();
        co_await Engine::WaitSeconds{Duration};
        // Ends on schedule also when the enemy died meanwhile.
        if (target) target->EndStun();
    }
    OnBufEnd.Raise();
}

}  // namespace Tidewell::Game
