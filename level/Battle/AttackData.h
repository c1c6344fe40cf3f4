#pragma once
// One attack: a shot of the hero at an enemy (with the buffs and area effects it carries) or an enemy's blow
// at the hero (Target is then the attacker, and both lists stay empty).
#include "level/Effects/BaseBuf.h"
#include "level/Effects/BaseEffectData.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class BaseEnemy;

struct AttackData {
    Engine::Ref<BaseEnemy> Target;
    float Damage = 0;
    float Speed = 0;  // world units per second
    std::vector<std::shared_ptr<BaseBuf>> Buffs;
    std::vector<std::shared_ptr<BaseEffectData>> Effects;
};

}  // namespace Tidewell::Game
