#pragma once
// The earth book's wave: Damage to every living enemy within Range but its Target, each of which also gets
// the additive effects (by their own chance) and the very same additive buffs.
#include "level/Effects/BaseBuf.h"
#include "level/Effects/BaseEffectData.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class BaseEnemy;

class EarthWave : public BaseEffectData {
public:
    EarthWave() : BaseEffectData(EffectType::EarthWawe) {}

    float Range = 0;
    float Damage = 0;
    Engine::Ref<BaseEnemy> Target;  // the enemy the shot hit
    std::vector<std::shared_ptr<BaseEffectData>> AdditiveEffects;
    std::vector<std::shared_ptr<BaseBuf>> AdditiveBuffs;
};

}  // namespace Tidewell::Game
