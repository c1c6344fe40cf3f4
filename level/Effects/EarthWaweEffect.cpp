/*
 * Scales the wave's object to its range and runs the shared timeline, whose Strike deals the
 * damage and passes on further effects and buffs. Initialize has to come before Start; without a
 * matching record the scale is 0 and the strike does nothing. Effects created in the strike run
 * their own timelines and so hit later than the wave.
 */
#include "level/Effects/EarthWaweEffect.h"

#include "board/Game.h"
#include "level/Battle/BaseEnemy.h"
#include "level/Battle/BattleChance.h"
#include "level/Battle/BattleGeometry.h"
#include "level/Effects/EarthWave.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<EarthWaweEffect> registration;
}  // namespace

void EarthWaweEffect::Start() {
    const auto* data = dynamic_cast<const EarthWave*>(_data.get());
    const float range = data != nullptr ? data->Range : 0.0f;
    GetNode().SetLocalScale({range, range, range});
    StartRoutine(Execute(_game));
}

void EarthWaweEffect::Strike(const std::vector<Engine::Ref<BaseEnemy>>& enemies) {
    // An owning pointer, so the record and its lists stay valid while damage and buffs run other
    // code.
    const std::shared_ptr<EarthWave> data = std::dynamic_pointer_cast<EarthWave>(_data);
    if (data == nullptr) return;
    const Engine::Vector3 position = GetNode().WorldPosition();
    // An enemy the wave kills still gets its effects and buffs in this strike; one already dead is skipped.
    for (const Engine::Ref<BaseEnemy>& ref : enemies) {
        BaseEnemy* enemy = ref.Get();
        if (enemy == nullptr || !enemy->IsAlive() || ref == data->Target) continue;
        // The edge counts as inside: with Range 3, a distance of 3 is hit and 3.1 is skipped.
        if (BattleGeometry::Distance(enemy->GetNode().WorldPosition(), position) > data->Range) continue;
        enemy->ApplyDamage(std::max(data->Damage, 0.0f));
        for (const std::shared_ptr<BaseEffectData>& record : data->AdditiveEffects) {
            // Each record is tested anew for each enemy, and before the factory check, so a
            // missing factory does not change which chances are tested.
            if (!BattleChance::Passes(*_random, record->ExecuteChance) || _effectsFactory == nullptr) continue;
            if (BaseEffect* effect = _effectsFactory->Create(record))
                effect->GetNode().SetWorldPosition(enemy->GetNode().WorldPosition());
        }
        for (const std::shared_ptr<BaseBuf>& buf : data->AdditiveBuffs) enemy->ApplyBuff(buf);
    }
}

}  // namespace Tidewell::Game
