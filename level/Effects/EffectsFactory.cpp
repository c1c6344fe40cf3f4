/*
 * Picks the view factory by the record's kind and attaches the record before returning the object,
 * leaving its placement to the caller.
 */
#include "level/Effects/EffectsFactory.h"

namespace Tidewell::Game {

BaseEffect* EffectsFactory::Create(const std::shared_ptr<BaseEffectData>& param) {
    if (!param) return nullptr;
    BaseEffect* effect = nullptr;
    switch (param->EffectType) {
        case EffectType::EarthWawe:
            effect = &_wawes->Create();
            break;
        case EffectType::FireExplosion:
            effect = &_explosions->Create();
            break;
        default:
            return nullptr;
    }
    // Null records and unknown kinds have already returned, so effect is set here.
    effect->Initialize(param);
    return effect;
}

}  // namespace Tidewell::Game
