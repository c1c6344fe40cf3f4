/*
 * Scales the object to the blast range, plays the sound and starts the shared timeline, whose
 * Strike works in two passes. Initialize has to come before Start, since both the scale and the
 * strike read the record.
 */
#include "level/Effects/FireExplosionEffect.h"

#include "board/Game.h"
#include "level/Battle/BaseEnemy.h"
#include "level/Battle/BattleGeometry.h"
#include "level/Effects/FireExplostion.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<FireExplosionEffect> registration;
}  // namespace

void FireExplosionEffect::Start() {
    const auto* data = dynamic_cast<const FireExplostion*>(_data.get());
    const float range = data != nullptr ? data->Range : 0.0f;
    GetNode().SetLocalScale({range, range, range});
    if (_audioPlayer) _audioPlayer->Play("Explosion", false, false);
    StartRoutine(Execute(_game));
}

void FireExplosionEffect::Strike(const std::vector<Engine::Ref<BaseEnemy>>& enemies) {
    const auto* data = dynamic_cast<const FireExplostion*>(_data.get());
    if (data == nullptr) return;
    const Engine::Vector3 position = GetNode().WorldPosition();
    // Targets are gathered before any damage, so what a kill sets off cannot change who was in
    // range.
    std::vector<Engine::Ref<BaseEnemy>> hit;
    for (const Engine::Ref<BaseEnemy>& enemy : enemies) {
        if (enemy && BattleGeometry::Distance(enemy->GetNode().WorldPosition(), position) <= data->Range &&
            enemy->IsAlive())
            hit.push_back(enemy);
    }
    for (const Engine::Ref<BaseEnemy>& enemy : hit) {
        // Tested again because damage to an earlier enemy may have destroyed this one. A negative
        // Power is dealt as 0.
        if (enemy) enemy->ApplyDamage(std::max(data->Power, 0.0f));
    }
}

}  // namespace Tidewell::Game
