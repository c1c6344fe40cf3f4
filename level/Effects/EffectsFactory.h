#pragma once
// BaseEffect::Factory of the game scene: an earth wave record makes an earth wave object, an explosion
// record an explosion object, each initialised with its record; any other kind makes none.
#include "level/Effects/BaseEffect.h"
#include "level/Effects/EarthWaweEffect.h"
#include "level/Effects/FireExplosionEffect.h"

#include <memory>

namespace Tidewell::Game {

class EffectsFactory : public BaseEffect::Factory {
public:
    EffectsFactory(std::shared_ptr<FireExplosionEffect::Factory> explosions,
                   std::shared_ptr<EarthWaweEffect::Factory> wawes)
        : _explosions(std::move(explosions)), _wawes(std::move(wawes)) {}

    BaseEffect* Create(const std::shared_ptr<BaseEffectData>& param) override;

private:
    std::shared_ptr<FireExplosionEffect::Factory> _explosions;
    std::shared_ptr<EarthWaweEffect::Factory> _wawes;
};

}  // namespace Tidewell::Game
