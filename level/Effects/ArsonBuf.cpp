/*
 * Burns an enemy in a coroutine that waits one tick, deals damage and then checks the time, so the
 * first damage comes a full tick after the start. A death reaches OnEnemyDie, which sets the
 * shared _isComplete flag and so stops further damage from this buff.
 */
#include "level/Effects/ArsonBuf.h"

#include "level/Battle/BaseEnemy.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Tidewell::Game {

Engine::Routine ArsonBuf::Update(BaseEnemy& enemy) {
    const std::shared_ptr<BaseBuf> self = shared_from_this();
    _isComplete = false;
    _enemy = Engine::Ref<BaseEnemy>(enemy);
    _startTime = static_cast<float>(Engine::Time::TimeSinceStart());
    _deathConnections.emplace_back(_enemy, enemy.OnEnemyDie.Add([this](auto&&...) { OnEnemyDie(); }));
    // A local copy, because _enemy is overwritten when the same buff starts on another enemy.
    const Engine::Ref<BaseEnemy> target = _enemy;
    for (;;) {
        if (!target || !target->IsAlive()) co_return;
        // An endless wait: it never ticks.
        if (!std::isfinite(TickInterval())) co_return;
        co_await Engine::WaitSeconds{TickInterval()};
        if (!target || !target->IsAlive()) co_return;
        if (!_isComplete) target->ApplyDamage(std::max(HpDelta, 0.0f));
        // Tested after the damage and with a strict comparison: at one tick per second and
        // Duration 3, a tick at exactly 3 s goes on and the one at 4 s is the last.
        if (Engine::Time::TimeSinceStart() - _startTime > Duration) {
            OnBufEnd.Raise();
            co_return;
        }
    }
}

void ArsonBuf::OnEnemyDie() {
    // Only the subscription on the enemy it burns last goes, as the others were never told apart.
    const auto last = std::find_if(_deathConnections.begin(), _deathConnections.end(),
                                   [this](const auto& entry) { return entry.first == _enemy; });
    if (last != _deathConnections.end()) last->second.Disconnect();
    _isComplete = true;
    OnBufEnd.Raise();
}

}  // namespace Tidewell::Game
