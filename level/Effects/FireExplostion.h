#pragma once
// The fire book's explosion: Power to every living enemy within Range of where it strikes.
#include "level/Effects/BaseEffectData.h"

namespace Tidewell::Game {

class FireExplostion : public BaseEffectData {
public:
    FireExplostion() : BaseEffectData(EffectType::FireExplosion) {}

    float Range = 0;  // world units
    float Power = 0;  // damage
};

}  // namespace Tidewell::Game
