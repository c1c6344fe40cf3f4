/*
 * SetPermanentPlayerUpdate keeps the hero and a pointer to its enemy list, then starts ShieldLoop
 * on the hero, which sleeps one tick, gathers the enemies in reach and damages them.
 */
#include "level/Effects/FireShield.h"

#include "level/Battle/BaseEnemy.h"
#include "level/Battle/PlayerGameController.h"

#include <algorithm>
#include <cmath>

namespace Tidewell::Game {

void FireShield::SetPermanentPlayerUpdate(PlayerGameController& player) {
    _enemies = &player.GetEnemies();
    _player = Engine::Ref<PlayerGameController>(player);
    player.StartRoutine(ShieldLoop());
}

Engine::Routine FireShield::ShieldLoop() {
    // Keeps this buff alive while the routine is suspended; a shared_ptr must already own it.
    const std::shared_ptr<BaseBuf> self = shared_from_this();
    for (;;) {
        if (!_player || !_player->IsAlive()) co_return;
        // An endless wait: it never ticks.
        if (!std::isfinite(TickInterval())) co_return;
        // The interval is read again each round, so a change counts from the next wait.
        co_await Engine::WaitSeconds{TickInterval()};
        PlayerGameController* player = _player.Get();
        if (player == nullptr || player->Resting()) continue;
        // Collected first: a kill may change the list.
        std::vector<Engine::Ref<BaseEnemy>> near;
        for (const Engine::Ref<BaseEnemy>& enemy : *_enemies) {
            if (enemy && player->Distance(*enemy) <= Range && enemy->IsAlive()) near.push_back(enemy);
        }
        for (const Engine::Ref<BaseEnemy>& enemy : near) {
            // An earlier hit in this pass may have removed the enemy, so the reference is tested
            // again. An HpDelta of -5 deals 0.
            if (enemy) enemy->ApplyDamage(std::max(HpDelta, 0.0f));
        }
    }
}

}  // namespace Tidewell::Game
